#include "project/file_as_read.h"

#include <utility>

#include "project/kept_narrow_texts.h"
#include "project/stored_labels.h"

FileAsRead::FileAsRead() = default;
FileAsRead::~FileAsRead() = default;

void FileAsRead::Opened(ProjectRecords& records, NarrowTextBytes narrow, res::Language running)
{
    const LabelLanguageCounts counts = CountLabelLanguages(records);
    m_language.reset();
    if (counts.english > counts.chinese)
        m_language = res::Language::English;
    else if (counts.chinese > counts.english)
        m_language = res::Language::Chinese;
    m_asRead = std::make_unique<ProjectRecords>(records);
    m_narrow = std::move(narrow);
    TranslateLabels(records, running);
}

void FileAsRead::Forget()
{
    m_language.reset();
    m_asRead.reset();
    m_narrow.clear();
}

NarrowTextBytes FileAsRead::ForSaving(ProjectRecords& records, res::Language running) const
{
    const res::Language target = m_language.value_or(running);
    const std::vector<LabelField> fields = LabelFieldsOf(records);
    std::vector<ConstLabelField> asRead;
    if (m_asRead)
        asRead = LabelFieldsOf(std::as_const(*m_asRead));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const LabelField& field = fields[i];
        const auto choice = field.inUse ? ChoiceOf(field.kind, *field.text) : std::nullopt;
        if (!choice)
            continue;
        if (!asRead.empty() && asRead[i].inUse && ChoiceOf(field.kind, *asRead[i].text) == choice)
            *field.text = *asRead[i].text;
        else
            *field.text = LabelOf(field.kind, *choice, target);
    }
    if (!m_asRead || m_narrow.empty())
        return {};
    return KeptNarrowTexts(*m_asRead, m_narrow, records);
}
