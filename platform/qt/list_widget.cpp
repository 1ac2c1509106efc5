#include "platform/qt/list_widget.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStyle>

#include "platform/qt/list_adapter.h"
#include "platform/ui/progress_bar.h"

namespace velmora::qt {

using platform::ui::Change;

class ListWidget::View : public QListView {
public:
    View(ListWidget& owner, QWidget* parent) : QListView(parent), m_owner(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QListView::mousePressEvent(event);
        QModelIndex index = indexAt(event->position().toPoint());
        if (!index.isValid()) {
            m_owner.Input([this] { m_owner.m_list.SetFocus(); });
            return;
        }
        int row = index.row();
        if (m_owner.m_checks && OnCheckBox(index, event->position().toPoint()))
            m_owner.Input([this, row] { m_owner.m_checks->PersonClickCheck(row); });
        else
            m_owner.Input([this, row] { m_owner.m_list.PersonSelect(row); });
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QModelIndex index = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && index.isValid()) {
            int row = index.row();
            m_owner.Input([this, row] { m_owner.m_list.PersonDoubleClick(row); });
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space && m_owner.m_checks) {
            m_owner.Input([this] { m_owner.m_checks->PersonPressSpace(); });
            return;
        }
        const int caret = m_owner.m_list.GetCaretIndex();
        const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)) - 1);
        const int target = RowForKey(event->key(), caret, m_owner.m_list.GetCount(), page);
        if (target < 0)
            return QListView::keyPressEvent(event);
        if (target != caret || !m_owner.m_list.GetSel(target))
            m_owner.Input([this, target] { m_owner.m_list.PersonSelect(target); });
    }

private:
    bool OnCheckBox(const QModelIndex& index, QPoint pos) const
    {
        QRect item = visualRect(index);
        int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                        2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
        return pos.x() - item.left() < indicator;
    }

    ListWidget& m_owner;
};

ListWidget::ListWidget(platform::ui::ListBox& list, QWidget* parent, const DialogUnits& units)
    : ControlWidget(list, new View(*this, parent), units), m_list(list),
      m_checks(dynamic_cast<platform::ui::CheckListBox*>(&list)), m_view(static_cast<QListView*>(Widget()))
{
    ListAdapter::Source source{[&list] { return list.GetCount(); }, [&list](int i) { return list.GetText(i); }, {}};
    if (m_checks)
        source.check = [checks = m_checks](int i) { return checks->GetCheck(i); };
    m_items = new ListAdapter(std::move(source), m_view);
    m_view->setModel(m_items);
    m_view->setUniformItemSizes(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(list.HasStyle(res::cs::MultipleSel) ? QAbstractItemView::MultiSelection
                                                                 : QAbstractItemView::SingleSelection);
    m_view->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A list box scrolls across only when its template asks for that.
    if (!list.HasStyle(res::cs::HScroll))
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ListWidget::WidthLack() const
{
    if (m_list.GetCount() == 0)
        return 0;
    // The widest entry as the view draws it (margins and check box included), the
    // frame, and the scroll bar of a list with one.
    QStyle* style = m_view->style();
    int need = m_view->sizeHintForColumn(0) + 2 * m_view->frameWidth();
    if (m_list.HasStyle(res::cs::VScroll))
        need += style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    return std::max(0, need - ControlWidget::PixelGeometry().width());
}

int ListWidget::HeightLack() const
{
    const int count = m_list.GetCount();
    if (m_checks || count == 0 || count > kShowAll)
        return 0;
    const int need = count * m_view->sizeHintForRow(0) + 2 * m_view->frameWidth();
    return std::max(0, need - ControlWidget::PixelGeometry().height());
}

void ListWidget::SyncSelection()
{
    QItemSelectionModel* selection = m_view->selectionModel();
    QItemSelection selected;
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (m_list.GetSel(i))
            selected.select(m_items->index(i), m_items->index(i));
    selection->select(selected, QItemSelectionModel::ClearAndSelect);
    int caret = m_list.GetCaretIndex();
    if (caret >= 0 && caret < m_list.GetCount()) {
        selection->setCurrentIndex(m_items->index(caret), QItemSelectionModel::NoUpdate);
        m_view->scrollTo(m_items->index(caret));
    }
}

void ListWidget::SyncContent(Change what)
{
    switch (what) {
    case Change::Items:
        m_items->Reset();
        SyncSelection();
        break;
    case Change::Selection:
        SyncSelection();
        break;
    case Change::Check:
        m_items->ChecksChanged();
        break;
    default:
        break;
    }
}

ProgressWidget::ProgressWidget(platform::ui::Control& progress, QWidget* parent, const DialogUnits& units)
    : ControlWidget(progress, new QProgressBar(parent), units)
{
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
}

void ProgressWidget::SyncContent(Change what)
{
    if (what != Change::Value && what != Change::Content)
        return;
    auto& model = static_cast<platform::ui::ProgressBar&>(Model());
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setRange(std::min(model.Lower(), model.Upper()), std::max(model.Lower(), model.Upper()));
    bar->setValue(model.GetPos());
    bar->setAccessibleDescription(QString::number(model.GetPos()));
}

}  // namespace velmora::qt
