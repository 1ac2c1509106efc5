// An IPv4 address control: four fields, each blank or 0..255. Its text is the dotted
// form ("192.168.1.10"; blank fields are empty). Setting by code sends nothing; a
// person's typing sends IPN_FIELDCHANGED for each changed field (param: field) and
// EN_CHANGE.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

class IpAddress : public Control {
public:
    IpAddress(Window& owner, const res::ControlTemplate& tmpl);

    void SetAddress(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);
    // The address as one number, first field in the top byte.
    void SetAddress(std::uint32_t address);
    // The number of fields that are not blank; blank fields read as 0.
    int GetAddress(std::uint8_t& b0, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3) const;
    int GetAddress(std::uint32_t& address) const;
    bool IsBlank() const;
    void ClearAddress();
    // A field: -1 blank, else 0..255.
    int Field(int index) const { return m_fields.at(static_cast<std::size_t>(index)); }

    // By code: a dotted text; fields that are not numbers 0..255 become blank.
    void SetText(const std::string& text) override;

    int SetFocusCode() const override { return EN_SETFOCUS; }
    int KillFocusCode() const override { return EN_KILLFOCUS; }

    // A person types the address as dotted text (each field keeps only what the
    // control accepts: up to three digits, at most 255).
    bool PersonType(const std::string& dotted);

private:
    void SetFieldsQuietly(const std::array<int, 4>& fields);
    static std::array<int, 4> Parse(const std::string& dotted, bool clampHigh);

    std::array<int, 4> m_fields{-1, -1, -1, -1};
};

}  // namespace platform::ui
