#include "project/stored_labels.h"

#include <array>
#include <string>

namespace {

using res::Language;

constexpr unsigned kProtocol[] = {262, 263, 264, 228};  // Modbus master, Modbus slave, user-defined, general
constexpr unsigned kParity[] = {183, 184, 185, 186, 187};
constexpr unsigned kOutputMode[] = {280, 281, 282, 411};
constexpr unsigned kControlMode[] = {399, 404};
constexpr unsigned kOnOff[] = {400, 401};
constexpr unsigned kCommMode[] = {283, 229, 465};
constexpr unsigned kCheckMode[] = {405, 287, 288, 289};
constexpr unsigned kByteOrder[] = {379, 409, 410, 378, 407, 408};  // byte swap, then data filter
constexpr unsigned kScanType[] = {380, 406};
constexpr unsigned kIpMode[] = {403};
constexpr unsigned kDeviceNetBaud[] = {402};

constexpr std::size_t kKinds = 11;
constexpr std::size_t kLanguages = 2;

// The labels of every kind in both languages, loaded once: the string table does
// not change while the program runs.
using LabelTable = std::array<std::array<std::vector<CString>, kLanguages>, kKinds>;

const LabelTable& Labels()
{
    static const LabelTable table = [] {
        LabelTable t;
        for (std::size_t kind = 0; kind < kKinds; ++kind)
            for (Language language : {Language::English, Language::Chinese})
                for (unsigned id : LabelIdsOf(static_cast<LabelKind>(kind)))
                    t[kind][static_cast<std::size_t>(language)].push_back(res::LoadString(id, language));
        return t;
    }();
    return table;
}

const std::vector<CString>& LabelsOf(LabelKind kind, Language language)
{
    return Labels()[static_cast<std::size_t>(kind)][static_cast<std::size_t>(language)];
}

// Calls `visit(kind, text, inUse)` for every worded field of `records`, in one fixed
// order: the fieldbus side, then each subnet's settings and its 48 command entries.
template <class Records, class Visit>
void VisitLabelFields(Records& records, Visit visit)
{
    visit(LabelKind::IpMode, records.fieldbus.ipMode, true);
    visit(LabelKind::DeviceNetBaud, records.fieldbus.deviceNetBaud, true);
    for (auto& c : records.configs) {
        visit(LabelKind::Protocol, c.protocol, true);
        visit(LabelKind::Parity, c.master.parity, true);
        visit(LabelKind::Parity, c.slave.parity, true);
        visit(LabelKind::Parity, c.general.parity, true);
        visit(LabelKind::Parity, c.define.parity, true);
        visit(LabelKind::OutputMode, c.master.outputMode, true);
        visit(LabelKind::OutputMode, c.general.outputMode, true);
        visit(LabelKind::ControlMode, c.general.controlMode, true);
        visit(LabelKind::OnOff, c.general.autoTransmit, true);
        visit(LabelKind::OnOff, c.general.useCrc, true);
        visit(LabelKind::OnOff, c.general.profibusValidLength, true);
        visit(LabelKind::CommMode, c.general.commMode, true);
        visit(LabelKind::CheckMode, c.general.checkMode, true);
        for (int i = 0; i < kMaxCommands; ++i) {
            const bool inUse = i < c.nCommands;
            visit(LabelKind::ByteOrder, c.commands[i].swap, inUse);
            visit(LabelKind::ScanType, c.commands[i].scanType, inUse);
        }
    }
}

template <class Field, class Records>
std::vector<Field> FieldsOf(Records& records)
{
    std::vector<Field> fields;
    fields.reserve(2 + kSubnetCount * (13 + 2 * kMaxCommands));
    VisitLabelFields(records, [&](LabelKind kind, auto& text, bool inUse) { fields.push_back({kind, &text, inUse}); });
    return fields;
}

}  // namespace

std::span<const unsigned> LabelIdsOf(LabelKind kind)
{
    switch (kind) {
    case LabelKind::Protocol: return kProtocol;
    case LabelKind::Parity: return kParity;
    case LabelKind::OutputMode: return kOutputMode;
    case LabelKind::ControlMode: return kControlMode;
    case LabelKind::OnOff: return kOnOff;
    case LabelKind::CommMode: return kCommMode;
    case LabelKind::CheckMode: return kCheckMode;
    case LabelKind::ByteOrder: return kByteOrder;
    case LabelKind::ScanType: return kScanType;
    case LabelKind::IpMode: return kIpMode;
    case LabelKind::DeviceNetBaud: return kDeviceNetBaud;
    }
    return {};
}

std::optional<std::size_t> LabelIndex(LabelKind kind, const CString& text, Language language)
{
    if (text.empty())
        return std::nullopt;
    const std::vector<CString>& labels = LabelsOf(kind, language);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == text)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> ChoiceOf(LabelKind kind, const CString& text)
{
    if (const auto index = LabelIndex(kind, text, Language::English))
        return index;
    return LabelIndex(kind, text, Language::Chinese);
}

const CString& LabelOf(LabelKind kind, std::size_t index, Language language)
{
    return LabelsOf(kind, language).at(index);
}

std::vector<LabelField> LabelFieldsOf(ProjectRecords& records) { return FieldsOf<LabelField>(records); }

std::vector<ConstLabelField> LabelFieldsOf(const ProjectRecords& records)
{
    return FieldsOf<ConstLabelField>(records);
}

LabelLanguageCounts CountLabelLanguages(const ProjectRecords& records)
{
    LabelLanguageCounts counts;
    VisitLabelFields(records, [&](LabelKind kind, const CString& text, bool inUse) {
        if (!inUse)
            return;
        const bool english = LabelIndex(kind, text, Language::English).has_value();
        const bool chinese = LabelIndex(kind, text, Language::Chinese).has_value();
        counts.english += english && !chinese;
        counts.chinese += chinese && !english;
    });
    return counts;
}

void TranslateLabels(ProjectRecords& records, Language to)
{
    VisitLabelFields(records, [&](LabelKind kind, CString& text, bool) {
        if (const auto choice = ChoiceOf(kind, text))
            text = LabelOf(kind, *choice, to);
    });
}
