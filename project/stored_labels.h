// The worded choices a project stores (a protocol, a parity, an output mode, ...) are
// held as their display labels, in the interface language the project was saved
// under. These are the fields that hold them, the labels each field may hold in
// English and in Chinese, and the translation of a project's labels from one
// language into the other. A text that is no label of its field in either language
// is left as it stands.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "project/project_file.h"
#include "res/string_table.h"

// The kinds of worded fields; within a kind, no text names two choices in either
// language. English "None" is a parity in a parity field and a check mode in a
// check-mode field.
enum class LabelKind {
    Protocol,
    Parity,
    OutputMode,
    ControlMode,
    OnOff,
    CommMode,
    CheckMode,
    ByteOrder,
    ScanType,
    IpMode,
    DeviceNetBaud,
};

// The string numbers of the labels of one kind, in the order of their choices.
std::span<const unsigned> LabelIdsOf(LabelKind kind);

// The index of `text` among the labels of `kind` in `language`; none when it is none
// of them. An empty text is never a label.
std::optional<std::size_t> LabelIndex(LabelKind kind, const CString& text, res::Language language);

// The choice `text` names among the labels of `kind`, in English or in Chinese.
std::optional<std::size_t> ChoiceOf(LabelKind kind, const CString& text);

// The label of choice `index` of `kind` in `language`.
const CString& LabelOf(LabelKind kind, std::size_t index, res::Language language);

// One worded field of the records. Every entry of the command tables is listed, in
// use or not, so the lists of two projects of any content match entry by entry.
template <class Text>
struct BasicLabelField {
    LabelKind kind;
    Text* text;
    bool inUse;  // outside the command table, or in a command within the count
};
using LabelField = BasicLabelField<CString>;
using ConstLabelField = BasicLabelField<const CString>;
std::vector<LabelField> LabelFieldsOf(ProjectRecords& records);
std::vector<ConstLabelField> LabelFieldsOf(const ProjectRecords& records);

// How many fields in use hold a label of one language that is no label of the other.
struct LabelLanguageCounts {
    int english = 0;
    int chinese = 0;
    int Recognised() const { return english + chinese; }
};
LabelLanguageCounts CountLabelLanguages(const ProjectRecords& records);

// Writes every label of either language as the same choice's label in `to`.
void TranslateLabels(ProjectRecords& records, res::Language to);
