// Edit controls (one line or several) and IPv4 address controls.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/qt/control_widget.h"
#include "platform/ui/edit.h"
#include "platform/ui/ip_address.h"

namespace velmora::qt {

class EditWidget : public ControlWidget {
public:
    EditWidget(platform::ui::Edit& edit, QWidget* parent, const DialogUnits& units);

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    platform::ui::Edit& m_edit;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
};

class IpAddressWidget : public ControlWidget {
public:
    IpAddressWidget(platform::ui::IpAddress& address, QWidget* parent, const DialogUnits& units);

    // The dotted text a person's typing means: four fields, each empty or its number.
    static std::string Normalised(const QString& typed);

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    platform::ui::IpAddress& m_address;
    QLineEdit* m_line;
};

}  // namespace velmora::qt
