#include "platform/ui/ip_address.h"

namespace platform::ui {

IpAddress::IpAddress(Window& owner, const res::ControlTemplate& tmpl) : Control(owner, tmpl)
{
    Control::SetText(std::string("..."));
}

std::array<int, 4> IpAddress::Parse(const std::string& dotted, bool clampHigh)
{
    std::array<int, 4> fields{-1, -1, -1, -1};
    std::size_t field = 0;
    std::string digits;
    bool bad = false;
    auto finish = [&] {
        if (field < fields.size() && !digits.empty() && !bad) {
            int value = std::stoi(digits);
            if (value > 255)
                value = clampHigh ? 255 : -1;
            fields[field] = value;
        }
        digits.clear();
        bad = false;
    };
    for (char c : dotted) {
        if (c == '.') {
            finish();
            ++field;
        } else if (c >= '0' && c <= '9') {
            if (digits.size() < 3)
                digits += c;
            else if (!clampHigh)
                bad = true;
        } else if (!clampHigh) {
            bad = true;  // by code: a field that is not a number stays blank
        }
    }
    finish();
    return fields;
}

void IpAddress::SetFieldsQuietly(const std::array<int, 4>& fields)
{
    if (fields == m_fields)
        return;
    m_fields = fields;
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            text += '.';
        if (fields[i] >= 0)
            text += std::to_string(fields[i]);
    }
    Control::SetText(text);
    Changed(Change::Value);
}

void IpAddress::SetAddress(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    SetFieldsQuietly({b0, b1, b2, b3});
}

void IpAddress::SetAddress(std::uint32_t address)
{
    SetAddress(static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
               static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address));
}

int IpAddress::GetAddress(std::uint8_t& b0, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3) const
{
    int filled = 0;
    std::uint8_t* out[4] = {&b0, &b1, &b2, &b3};
    for (std::size_t i = 0; i < 4; ++i) {
        *out[i] = static_cast<std::uint8_t>(m_fields[i] < 0 ? 0 : m_fields[i]);
        filled += m_fields[i] >= 0 ? 1 : 0;
    }
    return filled;
}

int IpAddress::GetAddress(std::uint32_t& address) const
{
    std::uint8_t b[4];
    const int filled = GetAddress(b[0], b[1], b[2], b[3]);
    address = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
    return filled;
}

bool IpAddress::IsBlank() const
{
    for (int f : m_fields)
        if (f >= 0)
            return false;
    return true;
}

void IpAddress::ClearAddress() { SetFieldsQuietly({-1, -1, -1, -1}); }

void IpAddress::SetText(const std::string& text) { SetFieldsQuietly(Parse(text, false)); }

bool IpAddress::PersonType(const std::string& dotted)
{
    if (!BeginPersonInput())
        return false;
    const std::array<int, 4> before = m_fields;
    SetFieldsQuietly(Parse(dotted, true));
    std::weak_ptr<int> life = LifeToken();
    bool any = false;
    for (std::size_t i = 0; i < 4 && !life.expired(); ++i) {
        if (before[i] != m_fields[i]) {
            any = true;
            Notify(IPN_FIELDCHANGED, static_cast<long long>(i));
        }
    }
    if (any && !life.expired())
        Notify(EN_CHANGE);
    return true;
}

}  // namespace platform::ui
