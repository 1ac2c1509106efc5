#include "tests/qt/fit_check.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/control_widget.h"
#include "platform/qt/list_widget.h"

namespace velmora::qt::testing {

namespace {
QString Plain(const QString& text) { return WithoutMnemonic(text); }
}  // namespace

void FitCheck::Window(QWidget* window, const std::string& where)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A list's headings are checked with the list.
        if (!w->isVisibleTo(window) || w->window() != window || qobject_cast<QHeaderView*>(w))
            continue;
        m_where = where + " / " + w->objectName().toStdString();
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            ItemView(view);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            Combo(combo);
        else if (auto* box = qobject_cast<QCheckBox*>(w))
            Indicator(box, QStyle::SE_CheckBoxContents, box->text());
        else if (auto* radio = qobject_cast<QRadioButton*>(w))
            Indicator(radio, QStyle::SE_RadioButtonContents, radio->text());
        else if (auto* push = qobject_cast<QPushButton*>(w))
            PushButton(push);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            GroupTitle(group);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            LineEdit(edit);
        else if (auto* label = qobject_cast<QLabel*>(w))
            Label(label);
    }
    Placement(window, where);
}

void FitCheck::OneLine(QWidget* window, const std::string& where, const std::vector<int>& ids)
{
    for (int id : ids) {
        auto* label = window->findChild<QLabel*>(QStringLiteral("control_%1").arg(id));
        if (!label || !label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        m_where = where + " / " + label->objectName().toStdString();
        Line(label->fontMetrics(), Plain(label->text()), label->contentsRect().width(), "one-line row");
    }
}

void FitCheck::NoSidewaysScroll(QWidget* window, const std::string& where)
{
    for (auto* view : window->findChildren<QAbstractItemView*>())
        if (view->isVisibleTo(window) && view->window() == window && !qobject_cast<QHeaderView*>(view)) {
            m_where = where + " / " + view->objectName().toStdString();
            Sideways(view);
        }
}

void FitCheck::Placement(QWidget* window, const std::string& where)
{
    std::vector<std::pair<QWidget*, QRect>> shown;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->window() == window && w->objectName().startsWith("control_"))
            shown.emplace_back(w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    auto name = [&where](QWidget* w) { return where + " / " + w->objectName().toStdString(); };
    for (const auto& [frame, outline] : shown) {
        const bool group = qobject_cast<QGroupBox*>(frame) != nullptr;
        if (!group && !qobject_cast<QPushButton*>(frame))
            continue;
        for (const auto& [w, place] : shown) {
            if (w == frame)
                continue;
            if (group && outline.contains(place.topLeft()) && !outline.contains(place))
                faults.push_back(name(w) + " leaves its group box " + frame->objectName().toStdString());
            else if (!group && !qobject_cast<QGroupBox*>(w) && outline.intersects(place))
                faults.push_back(name(w) + " lies over the button " + frame->objectName().toStdString());
        }
    }
}

void FitCheck::Fault(const QString& text, int need, int room, const char* what)
{
    faults.push_back(m_where + ": " + what + " \"" + text.toStdString() + "\" needs " + std::to_string(need) +
                     " px, has " + std::to_string(room));
}

void FitCheck::Line(const QFontMetrics& metrics, const QString& text, int width, const char* what)
{
    const int need = metrics.horizontalAdvance(text);
    if (need > width)
        Fault(text, need, width, what);
}

void FitCheck::Label(QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const QString text = Plain(label->text());
    const QFontMetrics metrics = label->fontMetrics();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
    if (need.width() > room.width())
        Fault(text, need.width(), room.width(), "label width");
    else if (need.height() > room.height())
        Fault(text, need.height(), room.height(), "label height");
}

void FitCheck::PushButton(QPushButton* button)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QFontMetrics metrics = button->fontMetrics();
    const int wide = 10 * button->width();
    const QSize wideButton =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(wide, metrics.height()), button);
    const int frame = wideButton.width() - wide;
    const int need = metrics.horizontalAdvance(Plain(button->text())) + frame;
    if (need > button->width())
        Fault(button->text(), need, button->width(), "button");
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (metrics.height() > room.height())
        Fault(button->text(), metrics.height(), room.height(), "button height");
}

void FitCheck::Indicator(QAbstractButton* button, QStyle::SubElement contents, const QString& text)
{
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    Line(button->fontMetrics(), Plain(text), room.width(), "check or radio button");
}

void FitCheck::GroupTitle(QGroupBox* group)
{
    if (group->title().isEmpty())
        return;
    // The title stands inside the frame, with the frame's own margin on each side.
    const int margin = group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group) / 2;
    Line(group->fontMetrics(), Plain(group->title()), group->width() - 2 * margin, "group title");
}

void FitCheck::LineEdit(QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? 1 : 0;
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // The field's own margin of 2 pixels each side (Qt's line edit keeps it).
    Line(edit->fontMetrics(), edit->text(), room.width() - 4, "field");
}

void FitCheck::Combo(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i)
        Line(combo->fontMetrics(), combo->itemText(i), room.width() - 4, "combo entry");
}

void FitCheck::Sideways(QAbstractItemView* view)
{
    if (view->horizontalScrollBar()->maximum() > 0)
        faults.push_back(m_where + ": scrolls sideways by " + std::to_string(view->horizontalScrollBar()->maximum()) +
                         " px");
    const QHeaderView* header = qobject_cast<QTreeView*>(view) ? static_cast<QTreeView*>(view)->header() : nullptr;
    if (header && !header->isHidden() && header->length() > view->viewport()->width())
        faults.push_back(m_where + ": columns take " + std::to_string(header->length()) + " px of " +
                         std::to_string(view->viewport()->width()));
}

void FitCheck::ItemView(QAbstractItemView* view)
{
    Sideways(view);
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    // A short plain list (the command picker's) shows all its entries.
    if (qobject_cast<QListView*>(view) && model->rowCount() > 0 &&
        model->rowCount() <= velmora::qt::ListWidget::kShowAll &&
        !model->index(0, 0).data(Qt::CheckStateRole).isValid() && view->verticalScrollBar()->maximum() > 0)
        faults.push_back(m_where + ": " + std::to_string(model->rowCount()) + " entries need scrolling");
    auto* table = qobject_cast<QTableView*>(view);
    auto* tree = qobject_cast<QTreeView*>(view);
    QHeaderView* header = table ? table->horizontalHeader() : tree ? tree->header() : nullptr;
    if (header && !header->isHidden())
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString heading = model->headerData(c, Qt::Horizontal).toString();
            // The heading's text within its section, less the section's margins.
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            Line(header->fontMetrics(), heading, header->sectionSize(c) - 2 * margin, "heading");
        }
    const int rows = model->rowCount();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // The text's own place in the cell (check box, indent and margins left out).
            QRect cell = view->visualRect(index);
            if (!cell.isValid()) {
                view->scrollTo(index);
                cell = view->visualRect(index);
            }
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = cell;
            option.text = text;
            option.features = QStyleOptionViewItem::HasDisplay;
            if (index.data(Qt::CheckStateRole).isValid())
                option.features |= QStyleOptionViewItem::HasCheckIndicator;
            option.font = view->font();
            option.fontMetrics = view->fontMetrics();
            const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
            const int right = std::min(room.right(), view->viewport()->width() - 1);
            // Qt's item text margin: one pixel and the focus frame's margin on each side.
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const int width = right - room.left() + 1 - 2 * margin;
            // The view cuts a text wider than its room by any part of a pixel.
            const int need = static_cast<int>(std::ceil(QFontMetricsF(view->font()).horizontalAdvance(text)));
            if (need > width)
                Fault(text, need, width, "list row");
        }
}

}  // namespace velmora::qt::testing
