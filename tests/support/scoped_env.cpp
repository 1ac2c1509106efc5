#include "tests/support/scoped_env.h"

#include <cstdlib>

namespace testsupport {

namespace {
void Set(const char* name, const char* value)
{
    if (value != nullptr)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}
}  // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name)
{
    if (const char* old = std::getenv(name))
        m_old = old;
    Set(name, value);
}

ScopedEnv::~ScopedEnv() { Set(m_name.c_str(), m_old ? m_old->c_str() : nullptr); }

}  // namespace testsupport
