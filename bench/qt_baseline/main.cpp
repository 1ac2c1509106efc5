// The reference for the start-up benchmark: a bare Qt Widgets program that shows
// one dialog like the program's first one (a group box, a label, a combo box and
// two buttons). With VELMORA_AUTOMATION=measure it ends as soon as the dialog has
// been painted, exactly as the program does, so the two start-ups compare.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
class PaintWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::fputs("dialog shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Select Device"));
    dialog.resize(281, 150);
    auto* group = new QGroupBox(&dialog);
    group->setGeometry(10, 5, 260, 90);
    auto* label = new QLabel(QStringLiteral("Device:"), &dialog);
    label->setGeometry(30, 40, 60, 20);
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("KT-712"), QStringLiteral("KT-713")});
    combo->setGeometry(100, 38, 150, 24);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(40, 110, 80, 26);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("CANCEL"), &dialog);
    cancel->setGeometry(160, 110, 80, 26);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    PaintWatch watch;
    const char* automation = std::getenv("VELMORA_AUTOMATION");
    if (automation && std::strcmp(automation, "measure") == 0)
        dialog.installEventFilter(&watch);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
