#include "project/project_file.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "project/chg_archive_reader.h"
#include "project/chg_archive_writer.h"
#include "project/text_codec.h"

namespace {
constexpr char kFieldbusClass[] = "FIELDBUS";
constexpr char kConfigClass[] = "CONFIG";
constexpr std::uint16_t kSchema = 1;

// The texts of each record in file order; one list serves writing and reading.
constexpr CString FIELDBUS::*kFieldbusTexts[] = {
    &FIELDBUS::protocolType, &FIELDBUS::deviceNetAddress, &FIELDBUS::deviceNetBaud, &FIELDBUS::inputBytes,
    &FIELDBUS::outputBytes,  &FIELDBUS::ipMode,           &FIELDBUS::ipAddress,     &FIELDBUS::subnetMask,
    &FIELDBUS::gateway,      &FIELDBUS::dns1,             &FIELDBUS::dns2};
constexpr CString MASTERPARAM::*kMasterTexts[] = {
    &MASTERPARAM::baud,        &MASTERPARAM::dataBits,   &MASTERPARAM::parity,    &MASTERPARAM::stopBits,
    &MASTERPARAM::transMode,   &MASTERPARAM::respTimeout, &MASTERPARAM::pollDelay, &MASTERPARAM::outputMode,
    &MASTERPARAM::pulseTime,   &MASTERPARAM::scanRate};
constexpr CString SLAVEPARAM::*kSlaveTexts[] = {&SLAVEPARAM::baud,     &SLAVEPARAM::dataBits,
                                                 &SLAVEPARAM::parity,   &SLAVEPARAM::stopBits,
                                                 &SLAVEPARAM::address,  &SLAVEPARAM::transMode};
// The general-mode block is stored in three places: its line settings and its own
// settings at the front, its Modbus-master-like settings at the end of the record.
constexpr CString GENERALPARAM::*kGeneralLineTexts[] = {&GENERALPARAM::baud, &GENERALPARAM::dataBits,
                                                        &GENERALPARAM::parity, &GENERALPARAM::stopBits};
constexpr CString GENERALPARAM::*kGeneralModeTexts[] = {
    &GENERALPARAM::controlMode,    &GENERALPARAM::charTimeout,         &GENERALPARAM::frameLength,
    &GENERALPARAM::autoTransmit,   &GENERALPARAM::autoTransmitCycle,   &GENERALPARAM::useCrc,
    &GENERALPARAM::interface,      &GENERALPARAM::debugInterface,      &GENERALPARAM::profibusValidLength,
    &GENERALPARAM::commMode,       &GENERALPARAM::frameBreakTime,      &GENERALPARAM::checkMode};
constexpr CString GENERALPARAM::*kGeneralTailTexts[] = {&GENERALPARAM::transMode,  &GENERALPARAM::respTimeout,
                                                        &GENERALPARAM::pollDelay,  &GENERALPARAM::outputMode,
                                                        &GENERALPARAM::pulseTime,  &GENERALPARAM::scanRate};
constexpr CString DEFINEPARAM::*kDefineTexts[] = {&DEFINEPARAM::baud, &DEFINEPARAM::dataBits,
                                                  &DEFINEPARAM::parity, &DEFINEPARAM::stopBits};
constexpr CString NODE::*kNodeTexts[] = {&NODE::address, &NODE::name};
constexpr CString INSTRUCTION::*kCommandTexts[] = {
    &INSTRUCTION::slaveAddress, &INSTRUCTION::functionCode, &INSTRUCTION::startAddress, &INSTRUCTION::count,
    &INSTRUCTION::mapAddress,   &INSTRUCTION::mapBit,       &INSTRUCTION::byteCount,    &INSTRUCTION::swap,
    &INSTRUCTION::checkType,    &INSTRUCTION::scanType};

// ---- writing ----

class Storer {
public:
    Storer(ChgArchiveWriter& w, const ProjectRecords& records, const NarrowTextBytes& narrow) : m_w(w)
    {
        if (narrow.empty())
            return;
        const std::vector<const CString*> places = TextPlaces(records);
        for (const auto& [place, bytes] : narrow)
            if (place < places.size())
                m_narrow.emplace(places[place], &bytes);
    }

    template <class R, std::size_t N>
    void Texts(const R& record, CString R::*const (&fields)[N])
    {
        for (auto field : fields)
            Text(record.*field);
    }
    void Text(const CString& text)
    {
        if (const auto kept = m_narrow.empty() ? m_narrow.end() : m_narrow.find(&text); kept != m_narrow.end())
            m_w.WriteNarrow(*kept->second);
        else if (!m_w.WriteString(text))
            m_failed = true;
    }
    bool Failed() const { return m_failed; }

private:
    ChgArchiveWriter& m_w;
    std::unordered_map<const CString*, const std::string*> m_narrow;  // a text of the records: its bytes
    bool m_failed = false;
};

void StoreConfig(ChgArchiveWriter& w, Storer& s, const CONFIG& c)
{
    w.WriteDword(kConfigRecordVersion);
    s.Text(c.protocol);
    s.Texts(c.master, kMasterTexts);
    s.Texts(c.slave, kSlaveTexts);
    s.Texts(c.general, kGeneralLineTexts);
    s.Texts(c.general, kGeneralModeTexts);
    s.Texts(c.define, kDefineTexts);
    const int nodes = std::clamp(c.nNodes, 0, kMaxNodes);
    const int commands = std::clamp(c.nCommands, 0, kMaxCommands);
    w.WriteDword(static_cast<std::uint32_t>(nodes));
    w.WriteDword(static_cast<std::uint32_t>(commands));
    for (int i = 0; i < nodes; ++i)
        s.Texts(c.nodes[i], kNodeTexts);
    for (int i = 0; i < commands; ++i) {
        const INSTRUCTION& cmd = c.commands[i];
        s.Texts(cmd, kCommandTexts);
        w.WriteDword(static_cast<std::uint32_t>(cmd.nodeIndex));
        w.WriteBytes(cmd.frame.bytes.data(), cmd.frame.bytes.size());
    }
    w.WriteDword(0);  // flag word A: the data-filter variant is never stored
    w.WriteDword(0);  // flag word B: the interface variant is never stored
    s.Texts(c.general, kGeneralTailTexts);
}

// ---- reading ----

class Loader {
public:
    Loader(std::span<const std::uint8_t> bytes, CodePageDecoder& decoder)
        : m_r(bytes, decoder, {kFieldbusClass, kConfigClass})
    {
    }

    template <class R, std::size_t N>
    bool Texts(R& record, CString R::*const (&fields)[N])
    {
        for (auto field : fields)
            if (!Text(record.*field))
                return false;
        return true;
    }
    bool Text(CString& text)
    {
        if (!m_r.ReadString(text, &m_bytes))
            return false;
        if (!m_bytes.empty()) {
            m_narrow.emplace_back(&text, std::move(m_bytes));
            m_bytes.clear();
        }
        return true;
    }

    // The bytes of the narrow texts read into `records`, by their places.
    NarrowTextBytes NarrowTexts(const ProjectRecords& records)
    {
        NarrowTextBytes out;
        if (m_narrow.empty())
            return out;
        std::unordered_map<const CString*, std::string*> bytesOf;
        for (auto& [text, bytes] : m_narrow)
            bytesOf.emplace(text, &bytes);
        const std::vector<const CString*> places = TextPlaces(records);
        for (std::size_t place = 0; place < places.size(); ++place)
            if (const auto found = bytesOf.find(places[place]); found != bytesOf.end())
                out.emplace(place, std::move(*found->second));
        return out;
    }

    // A count of 0..`limit`, else the fault `fault` of subnet `subnet`.
    bool Count(int& count, int limit, ChgFault fault, int subnet)
    {
        std::uint32_t raw = 0;
        if (!m_r.ReadDword(raw))
            return false;
        const auto value = static_cast<std::int32_t>(raw);
        if (value < 0 || value > limit) {
            ChgError error;
            error.fault = fault;
            error.subnet = subnet + 1;
            error.value = value;
            return m_r.Fail(std::move(error));
        }
        count = value;
        return true;
    }

    // Each record is read into a freshly made one, as the archive creates it.
    bool Fieldbus(FIELDBUS& f)
    {
        f = FIELDBUS();
        return m_r.ReadNewObject(kFieldbusClass) && Texts(f, kFieldbusTexts);
    }

    bool Config(CONFIG& c, int subnet, std::optional<ModeFlags>& flags)
    {
        c = CONFIG();
        if (!m_r.ReadNewObject(kConfigClass) || !m_r.ReadDword(c.nVersion) || !Text(c.protocol) ||
            !Texts(c.master, kMasterTexts) || !Texts(c.slave, kSlaveTexts) ||
            !Texts(c.general, kGeneralLineTexts) || !Texts(c.general, kGeneralModeTexts) ||
            !Texts(c.define, kDefineTexts) || !Count(c.nNodes, kMaxNodes, ChgFault::BadNodeCount, subnet) ||
            !Count(c.nCommands, kMaxCommands, ChgFault::BadCommandCount, subnet))
            return false;
        const bool current = c.nVersion >= kConfigRecordVersion;
        for (int i = 0; i < c.nNodes; ++i)
            if (!Texts(c.nodes[i], kNodeTexts))
                return false;
        for (int i = 0; i < c.nCommands; ++i) {
            INSTRUCTION& cmd = c.commands[i];
            std::uint32_t node = 0;
            if (!Texts(cmd, kCommandTexts) || !m_r.ReadDword(node))
                return false;
            cmd.nodeIndex = static_cast<std::int32_t>(node);
            if (cmd.nodeIndex < 1 || cmd.nodeIndex > c.nNodes) {
                ChgError error;
                error.fault = ChgFault::BadNodeIndex;
                error.subnet = subnet + 1;
                error.command = i + 1;
                error.value = cmd.nodeIndex;
                error.nodes = c.nNodes;
                return m_r.Fail(std::move(error));
            }
            if (current && !m_r.ReadBytes(cmd.frame.bytes.data(), cmd.frame.bytes.size()))
                return false;
        }
        if (!current)
            return true;
        std::uint32_t flagA = 0, flagB = 0;
        if (!m_r.ReadDword(flagA) || !m_r.ReadDword(flagB) || !Texts(c.general, kGeneralTailTexts))
            return false;
        flags = ModeFlags{flagA != 0, flagB != 0};
        return true;
    }

    ChgArchiveReader& Reader() { return m_r; }

private:
    ChgArchiveReader m_r;
    std::string m_bytes;
    std::vector<std::pair<const CString*, std::string>> m_narrow;  // in the order read
};
}  // namespace

std::vector<const CString*> TextPlaces(const ProjectRecords& records)
{
    std::vector<const CString*> places;
    constexpr std::size_t kConfigTexts = 1 + std::size(kMasterTexts) + std::size(kSlaveTexts) +
                                         std::size(kGeneralLineTexts) + std::size(kGeneralModeTexts) +
                                         std::size(kDefineTexts) + kMaxNodes * std::size(kNodeTexts) +
                                         kMaxCommands * std::size(kCommandTexts) + std::size(kGeneralTailTexts);
    places.reserve(std::size(kFieldbusTexts) + kSubnetCount * kConfigTexts);
    const auto add = [&places](const auto& record, const auto& fields) {
        for (auto field : fields)
            places.push_back(&(record.*field));
    };
    add(records.fieldbus, kFieldbusTexts);
    for (const CONFIG& c : records.configs) {
        places.push_back(&c.protocol);
        add(c.master, kMasterTexts);
        add(c.slave, kSlaveTexts);
        add(c.general, kGeneralLineTexts);
        add(c.general, kGeneralModeTexts);
        add(c.define, kDefineTexts);
        for (const NODE& node : c.nodes)
            add(node, kNodeTexts);
        for (const INSTRUCTION& cmd : c.commands)
            add(cmd, kCommandTexts);
        add(c.general, kGeneralTailTexts);
    }
    return places;
}

bool WriteProjectFile(int family, const ProjectRecords& records, std::vector<std::uint8_t>& out, ChgError& error,
                      const NarrowTextBytes& narrow)
{
    ChgArchiveWriter w;
    w.Reserve(out.capacity());
    Storer s(w, records, narrow);
    w.WriteDword(static_cast<std::uint32_t>(family));
    w.WriteNewObject(kFieldbusClass, kSchema);
    s.Texts(records.fieldbus, kFieldbusTexts);
    for (const CONFIG& c : records.configs) {
        w.WriteNewObject(kConfigClass, kSchema);
        StoreConfig(w, s, c);
    }
    if (s.Failed()) {
        error = ChgError{};
        error.fault = ChgFault::TextNotUtf8;
        return false;
    }
    out = w.Take();
    return true;
}

namespace {
// Every project file begins with its gateway family (a 32-bit word of 0 to 4) and the
// class record of its FIELDBUS record: the new-class tag, a schema, the name's length
// and the name. A file whose bytes, as far as it has any, differ from these is
// another kind of file; one that has them is a project, damaged where it fails.
bool BeginsAsProjectFile(std::span<const std::uint8_t> bytes)
{
    constexpr int kAny = -1;
    constexpr int kFamily = -2;
    constexpr int kStart[] = {kFamily, 0,    0,    0,    0xFF, 0xFF, kAny, kAny, 8,
                              0,       'F',  'I',  'E',  'L',  'D',  'B',  'U',  'S'};
    static_assert(sizeof kFieldbusClass - 1 == 8);
    for (std::size_t i = 0; i < std::min(bytes.size(), std::size(kStart)); ++i) {
        const int want = kStart[i];
        if (want == kFamily ? bytes[i] > kMaxFamily : want != kAny && bytes[i] != want)
            return false;
    }
    return true;
}
}  // namespace

bool ReadProjectFile(std::span<const std::uint8_t> bytes, const std::string& codePage, ProjectFileContent& out,
                     ChgError& error)
{
    CodePageDecoder decoder(codePage);
    Loader load(bytes, decoder);
    ChgArchiveReader& r = load.Reader();
    std::uint32_t family = 0;
    if (r.ReadDword(family)) {
        out.family = static_cast<std::int32_t>(family);
        if (out.family < kMinFamily || out.family > kMaxFamily) {
            ChgError bad;
            bad.fault = ChgFault::BadFamily;
            bad.value = out.family;
            r.Fail(std::move(bad));
        }
    }
    out.modeFlags.reset();
    out.narrowTexts.clear();
    if (!r.Failed() && load.Fieldbus(out.records.fieldbus))
        for (int s = 0; s < kSubnetCount; ++s)
            if (!load.Config(out.records.configs[s], s, out.modeFlags))
                break;
    if (r.Failed()) {
        error = r.Error();
        error.notProjectFile = !BeginsAsProjectFile(bytes);
        return false;
    }
    out.narrowTexts = load.NarrowTexts(out.records);
    return true;
}
