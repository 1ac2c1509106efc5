#include "platform/qt/label_widget.h"

#include <algorithm>
#include <optional>

#include <QFile>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/window.h"

// The icons are compiled into a static library: their registration is pulled in
// here, the first time an icon is asked for.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace velmora::qt {

using platform::ui::Change;

// A label that passes clicks and the mouse entering and leaving on to its model.
class LabelWidget::Label : public QLabel {
public:
    Label(LabelWidget& owner, QWidget* parent) : QLabel(parent), m_owner(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_owner.Input([this] { m_owner.m_text.PersonClick(); });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton)
            m_owner.Input([this] { m_owner.m_text.PersonDoubleClick(); });
    }
    void enterEvent(QEnterEvent* event) override
    {
        QLabel::enterEvent(event);
        if (m_owner.m_link)
            m_owner.Input([this] { m_owner.m_link->PersonMouseMove(true); });
    }
    void leaveEvent(QEvent* event) override
    {
        QLabel::leaveEvent(event);
        if (m_owner.m_link)
            m_owner.Input([this] { m_owner.m_link->PersonMouseMove(false); });
    }
    void paintEvent(QPaintEvent* event) override
    {
        // The window may give the control a background colour of its own, asked at
        // each painting.
        if (m_owner.Alive())
            if (std::optional<std::uint32_t> c = m_owner.Model().Owner().OnCtlColor(m_owner.Model())) {
                QPainter painter(this);
                painter.fillRect(rect(), QColor(int(*c & 0xFF), int((*c >> 8) & 0xFF), int((*c >> 16) & 0xFF)));
            }
        QLabel::paintEvent(event);
    }

private:
    LabelWidget& m_owner;
};

LabelWidget::LabelWidget(platform::ui::StaticText& text, QWidget* parent, const DialogUnits& units)
    : ControlWidget(text, new Label(*this, parent), units), m_text(text),
      m_link(dynamic_cast<platform::ui::LinkAppearance*>(&text)), m_label(static_cast<QLabel*>(Widget()))
{
    m_label->setFocusPolicy(Qt::NoFocus);
    // The desktop's static text breaks long lines at words.
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = text.HasStyle(res::cs::CenterText) ? Qt::AlignHCenter
                               : text.HasStyle(res::cs::RightText) ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
    m_label->setAlignment(horizontal | Qt::AlignTop);
    if (text.HasStyle(res::cs::Sunken) || text.HasStyle(res::cs::Border) || text.HasStyle(res::cs::ClientEdge))
        m_label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

QRect LabelWidget::PixelGeometry() const
{
    QRect r = ControlWidget::PixelGeometry();
    if (!m_link || !m_link->FitToText())
        return r;
    // Shrunk to its text, keeping its alignment inside the template's place.
    QSize text = m_label->fontMetrics().size(0, WithoutMnemonic(ToQt(m_text.Text())));
    int width = std::min(r.width(), text.width());
    int x = r.x();
    if (m_text.HasStyle(res::cs::CenterText))
        x += (r.width() - width) / 2;
    else if (m_text.HasStyle(res::cs::RightText))
        x += r.width() - width;
    return QRect(x, r.y(), width, std::min(r.height(), text.height()));
}

int LabelWidget::WidthLack() const
{
    if (m_link)
        return 0;  // a link fits itself to its text
    // Room for the text it has and for those it is given later.
    int lack = LineLack(m_text.Text());
    for (const std::string& later : m_text.TextsToFit())
        lack = std::max(lack, LineLack(later));
    return lack;
}

int LabelWidget::LineLack(const std::string& modelText) const
{
    const QString text = WithoutMnemonic(ToQt(modelText));
    if (text.isEmpty() || text.contains(QLatin1Char('\n')))
        return 0;
    const QFontMetrics metrics = m_label->fontMetrics();
    const QRect room = ControlWidget::PixelGeometry().adjusted(0, 0, -2 * m_label->frameWidth(), -2 * m_label->frameWidth());
    // Only labels made for one line: a taller one is meant to wrap.
    if (room.height() >= 2 * metrics.height())
        return 0;
    const int line = metrics.horizontalAdvance(text);
    if (line <= room.width())
        return 0;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
    if (wrapped.width() <= room.width() && wrapped.height() <= room.height())
        return 0;
    return line - room.width();
}

void LabelWidget::ApplyLinkStyle()
{
    if (!m_link)
        return;
    std::uint32_t c = m_link->TextColour();
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    m_label->setPalette(palette);
    m_label->setAutoFillBackground(false);
    QFont font = m_label->font();
    font.setUnderline(m_link->Underlined());
    m_label->setFont(font);
    m_label->setCursor(m_link->HandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_label->setToolTip(ToQt(m_link->ToolTip()));
    m_label->setGeometry(PixelGeometry());
}

void LabelWidget::SyncContent(Change what)
{
    switch (what) {
    case Change::Text:
        // A label with a field after it underlines its mnemonic, and Alt with that
        // letter moves the focus to the field; otherwise '&' is only dropped.
        m_label->setText(m_label->buddy() ? ToQt(m_text.Text()) : WithoutMnemonic(ToQt(m_text.Text())));
        m_label->setAccessibleName(WithoutMnemonic(ToQt(m_text.Text())));
        if (m_link && m_link->FitToText())
            m_label->setGeometry(PixelGeometry());
        break;
    case Change::Style:
        ApplyLinkStyle();
        break;
    default:
        break;
    }
}

QIcon ResourceIcon(const std::string& name)
{
    static const bool registered = (InitIconResources(), true);
    if (name.empty() || !registered)
        return {};
    QString path = QStringLiteral(":/icons/%1.svg").arg(ToQt(name));
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

PictureWidget::PictureWidget(platform::ui::Picture& picture, QWidget* parent, const DialogUnits& units)
    : ControlWidget(picture, new QLabel(parent), units), m_picture(picture), m_label(static_cast<QLabel*>(Widget()))
{
    m_label->setFocusPolicy(Qt::NoFocus);
    m_label->setAlignment(Qt::AlignCenter);
}

void PictureWidget::SyncContent(Change what)
{
    if (what != Change::Text)
        return;
    QIcon icon = ResourceIcon(m_picture.Icon());
    // An icon control shows the icon at its own size (32 by 32), not stretched.
    int side = std::min({32, std::max(m_label->width(), 16), std::max(m_label->height(), 16)});
    m_label->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(side, side));
    m_label->setAccessibleName(ToQt(m_picture.Icon()));
}

}  // namespace velmora::qt
