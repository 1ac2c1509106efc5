#include "platform/qt/report_widget.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include "platform/qt/column_fit.h"
#include "platform/qt/list_adapter.h"

#include <vector>

namespace velmora::qt {

using platform::ui::Change;
using platform::ui::ReportList;

namespace {
// A column's alignment as Qt writes it; its heading is aligned the same way.
int ColumnAlignment(const ReportList& list, int column)
{
    if (column < list.GetColumnCount()) {
        switch (list.GetColumn(column).align) {
        case ReportList::Align::Right: return int(Qt::AlignRight | Qt::AlignVCenter);
        case ReportList::Align::Center: return int(Qt::AlignCenter);
        case ReportList::Align::Left: break;
        }
    }
    return int(Qt::AlignLeft | Qt::AlignVCenter);
}

// The row of column headings. A heading wider than its column is cut with an ellipsis
// and starts at the column's left edge, so the beginning of the text stays readable
// in a narrow column whatever its alignment.
class HeadingBar : public QHeaderView {
public:
    explicit HeadingBar(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
        const int room = std::max(0, sectionSize(logicalIndex) - 2 * margin);
        if (option->fontMetrics.horizontalAdvance(option->text) > room) {
            option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, room);
            option->textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
    }
};
}  // namespace

ReportAdapter::ReportAdapter(ReportList& list, QObject* parent) : QAbstractTableModel(parent), m_list(list) {}

int ReportAdapter::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_list.GetItemCount(); }

int ReportAdapter::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(1, m_list.GetColumnCount());
}

QVariant ReportAdapter::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.GetItemCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return ToQt(m_list.GetItemText(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (index.column() == 0 && (m_list.GetExtendedStyle() & ReportList::kCheckBoxes))
            return m_list.GetCheck(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return ColumnAlignment(m_list, index.column());
    default:
        return {};
    }
}

QVariant ReportAdapter::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_list.GetColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return ToQt(m_list.GetColumn(section).heading);
    case Qt::TextAlignmentRole:
        return ColumnAlignment(m_list, section);
    default:
        return {};
    }
}

Qt::ItemFlags ReportAdapter::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == 0 && (m_list.GetExtendedStyle() & ReportList::kCheckBoxes))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void ReportAdapter::Reset()
{
    beginResetModel();
    endResetModel();
}

void ReportAdapter::RowsChanged()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

class ReportWidget::View : public QTreeView {
public:
    View(ReportWidget& owner, QWidget* parent) : QTreeView(parent), m_owner(owner) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QTreeView::showEvent(event);
        // The texts are measured again in the font the view shows them in.
        if (m_owner.Alive())
            m_owner.MeasureColumns();
    }
    void changeEvent(QEvent* event) override
    {
        QTreeView::changeEvent(event);
        if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && m_owner.Alive())
            m_owner.MeasureColumns();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QTreeView::resizeEvent(event);
        if (m_owner.Alive())
            m_owner.LayoutColumns();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        QModelIndex index = indexAt(event->position().toPoint());
        ReportList& list = m_owner.m_list;
        if (!index.isValid()) {
            m_owner.Input([&list] { list.SetFocus(); });
            return;
        }
        int row = index.row(), column = index.column();
        if (event->button() == Qt::RightButton) {
            m_owner.Input([&list, row, column] { list.PersonRightClick(row, column); });
        } else if (event->button() == Qt::LeftButton) {
            if (column == 0 && (list.GetExtendedStyle() & ReportList::kCheckBoxes) &&
                event->position().x() - visualRect(index).left() < style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6)
                m_owner.Input([&list, row] { list.PersonToggleCheck(row); });
            else
                m_owner.Input([&list, row, column] { list.PersonClick(row, column); });
        }
    }
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QTreeView::viewportEvent(event);
        // A text cut short in its cell shows whole beside the pointer, in lines as long
        // as the screen allows (a gateway's data may be wider than any screen).
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (m_owner.Alive() && index.isValid() && m_owner.CellNeed(index.row(), index.column()) > columnWidth(index.column()))
            QToolTip::showText(help->globalPos(), QStringLiteral("<p>%1</p>").arg(index.data().toString().toHtmlEscaped()),
                               viewport(), visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QModelIndex index = indexAt(event->position().toPoint());
        ReportList& list = m_owner.m_list;
        if (event->button() == Qt::LeftButton && index.isValid()) {
            int row = index.row(), column = index.column();
            m_owner.Input([&list, row, column] { list.PersonDoubleClick(row, column); });
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        ReportList& list = m_owner.m_list;
        const int current = std::max(list.GetSelectionMark(), list.GetNextSelected());
        if (event->key() == Qt::Key_Space && (list.GetExtendedStyle() & ReportList::kCheckBoxes) && current >= 0) {
            m_owner.Input([&list, current] { list.PersonToggleCheck(current); });
            return;
        }
        const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)) - 1);
        const int target = RowForKey(event->key(), current, list.GetItemCount(), page);
        if (target < 0)
            return QTreeView::keyPressEvent(event);
        // The keyboard selects a row as a click on its first column does.
        if (target != current || !list.IsSelected(target))
            m_owner.Input([&list, target] { list.PersonClick(target, 0); });
    }

private:
    ReportWidget& m_owner;
};

ReportWidget::ReportWidget(ReportList& list, QWidget* parent, const DialogUnits& units)
    : ControlWidget(list, new View(*this, parent), units), m_list(list), m_view(static_cast<QTreeView*>(Widget()))
{
    m_view->setHeader(new HeadingBar(m_view));
    m_rows = new ReportAdapter(list, m_view);
    m_view->setModel(m_rows);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setItemsExpandable(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionsMovable(false);
    m_cellToken = list.SubscribeCells([this](int row, int column) {
        if (Alive())
            CellChanged(row, column);
    });
}

ReportWidget::~ReportWidget()
{
    if (Alive())
        m_list.UnsubscribeCells(m_cellToken);
}

void ReportWidget::MeasureMargins()
{
    // A cell's width beside its text, as the view draws it: the style's margins (and
    // the grid line's frame) around the text's place, and the item's own margin of the
    // focus frame and a pixel on each side of the text. The style gives the text's
    // place as wide as the text, within the cell: a text wider than the probe cell
    // shows how much of the cell the text may have.
    constexpr int kProbe = 100;
    QStyleOptionViewItem option;
    option.initFrom(m_view);
    option.rect = QRect(0, 0, kProbe, m_view->fontMetrics().height());
    option.text = QString(kProbe, QLatin1Char('W'));
    option.font = m_view->font();
    option.fontMetrics = m_view->fontMetrics();
    QStyle* style = m_view->style();
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
    const auto beside = [&](QStyleOptionViewItem::ViewItemFeatures features) {
        option.features = features;
        return kProbe - style->subElementRect(QStyle::SE_ItemViewItemText, &option, m_view).width() + 2 * textMargin;
    };
    m_cellMargins = beside(QStyleOptionViewItem::HasDisplay);
    m_checkWidth = beside(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator) - m_cellMargins;
}

void ReportWidget::MeasureColumns()
{
    m_measuredStyle = m_list.GetExtendedStyle();
    MeasureMargins();
    const int count = m_list.GetColumnCount();
    m_need.assign(static_cast<std::size_t>(count), 0);
    QHeaderView* header = m_view->header();
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The narrowest a column may be: its heading cut down to the ellipsis. The heading
    // bar keeps no section narrower than its minimum, which is by default as wide as
    // the font's widest glyph (in a Chinese font more than a short heading needs); the
    // fit keeps to this one, so the columns it lays out are the columns shown.
    const int least = 2 * headerMargin +
                      static_cast<int>(std::ceil(QFontMetricsF(header->font()).horizontalAdvance(QChar(0x2026))));
    if (header->minimumSectionSize() != least)
        header->setMinimumSectionSize(least);
    for (int c = 0; c < count; ++c) {
        int need = header->fontMetrics().horizontalAdvance(ToQt(m_list.GetColumn(c).heading)) + 2 * headerMargin + 2;
        for (int r = 0; r < m_list.GetItemCount(); ++r)
            need = std::max(need, CellNeed(r, c));
        m_need[static_cast<std::size_t>(c)] = need;
    }
    LayoutColumns();
}

int ReportWidget::CellNeed(int row, int column) const
{
    const QString text = ToQt(m_list.GetItemText(row, column));
    if (text.isEmpty())
        return 0;
    const bool check = column == 0 && (m_list.GetExtendedStyle() & ReportList::kCheckBoxes);
    // The view cuts a text that is wider than its room by any part of a pixel.
    const int advance = static_cast<int>(std::ceil(QFontMetricsF(m_view->font()).horizontalAdvance(text)));
    return advance + m_cellMargins + (check ? m_checkWidth : 0);
}

void ReportWidget::CellChanged(int row, int column)
{
    if (row < 0) {
        m_rows->Reset();
        MeasureColumns();
        return;
    }
    if (column < 0 || column >= static_cast<int>(m_need.size()))
        return;
    const int need = CellNeed(row, column);
    if (need > m_need[static_cast<std::size_t>(column)]) {
        m_need[static_cast<std::size_t>(column)] = need;
        LayoutColumns();
    }
}

void ReportWidget::LayoutColumns()
{
    // The program gives its columns' widths in pixels of the font it was laid out in.
    // The room keeps a vertical scroll bar's width, so that the columns still fit
    // once the list is long enough to scroll.
    std::vector<int> given;
    for (int c = 0; c < m_list.GetColumnCount(); ++c)
        given.push_back(m_list.GetColumn(c).width);
    const int room = m_view->width() - 2 * m_view->frameWidth() - m_view->verticalScrollBar()->sizeHint().width();
    const std::vector<int> widths = FitColumnWidths(given, m_need, room, m_view->header()->minimumSectionSize());
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        if (m_view->columnWidth(c) != widths[static_cast<std::size_t>(c)])
            m_view->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void ReportWidget::SyncSelection()
{
    QItemSelection selected;
    for (int row = m_list.GetNextSelected(); row >= 0; row = m_list.GetNextSelected(row))
        selected.select(m_rows->index(row, 0), m_rows->index(row, m_rows->columnCount() - 1));
    m_view->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
    int mark = m_list.GetSelectionMark();
    if (mark >= 0 && mark < m_list.GetItemCount())
        m_view->selectionModel()->setCurrentIndex(m_rows->index(mark, 0), QItemSelectionModel::NoUpdate);
}

void ReportWidget::SyncContent(Change what)
{
    switch (what) {
    case Change::Items:
        m_rows->Reset();
        SyncSelection();
        break;
    case Change::Style: {
        // A style sheet set again polishes the view again, and its font is not the
        // dialog's for a moment: only a new style is set (and measured).
        // The grid lines' sheet draws the items itself, and would draw a selected row in
        // a pale colour with the selection's white text: it names the selection's colours.
        const QString sheet = (m_list.GetExtendedStyle() & ReportList::kGridLines)
                                  ? QStringLiteral("QTreeView::item { border: 1px solid palette(mid); }"
                                                   "QTreeView::item:selected { background: palette(highlight);"
                                                   " color: palette(highlighted-text); }")
                                  : QString();
        m_view->setAlternatingRowColors(false);
        if (m_view->styleSheet() != sheet)
            m_view->setStyleSheet(sheet);
        if (m_list.GetExtendedStyle() != m_measuredStyle)
            MeasureColumns();
        break;
    }
    case Change::Content:
        SyncSelection();
        if (m_list.GetShowRequests() != m_showRequestsDone) {
            m_showRequestsDone = m_list.GetShowRequests();
            const int row = m_list.GetRowToShow();
            if (row >= 0 && row < m_list.GetItemCount())
                m_view->scrollTo(m_rows->index(row, 0), QAbstractItemView::EnsureVisible);
        }
        break;
    case Change::Selection:
        SyncSelection();
        break;
    case Change::Check:
    case Change::Text:
        m_rows->RowsChanged();
        break;
    default:
        break;
    }
}

}  // namespace velmora::qt
