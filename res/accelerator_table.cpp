#include "res/accelerator_table.h"

#include "res/resource_registry.h"

namespace res {

unsigned AcceleratorTable::Lookup(unsigned keyCode, std::uint8_t modifiers) const
{
    for (const Accelerator& a : entries)
        if (a.key == keyCode && a.modifiers == modifiers)
            return a.command;
    return 0;
}

const AcceleratorTable* FindAccelerators(unsigned id)
{
    return ResourceRegistry<AcceleratorTable>::Instance().Find(id, Language::English);
}

AcceleratorRegistration::AcceleratorRegistration(AcceleratorTable table)
{
    const unsigned id = table.id;
    ResourceRegistry<AcceleratorTable>::Instance().Add(id, Language::English, std::move(table));
}

}  // namespace res
