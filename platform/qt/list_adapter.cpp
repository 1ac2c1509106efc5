#include "platform/qt/list_adapter.h"

#include <algorithm>

#include "platform/qt/control_widget.h"

namespace velmora::qt {

ListAdapter::ListAdapter(Source source, QObject* parent) : QAbstractListModel(parent), m_source(std::move(source)) {}

int ListAdapter::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_source.count();
}

QVariant ListAdapter::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_source.count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return ToQt(m_source.text(index.row()));
    case Qt::CheckStateRole:
        if (!m_source.check)
            return {};
        switch (m_source.check(index.row())) {
        case 0: return Qt::Unchecked;
        case 2: return Qt::PartiallyChecked;
        default: return Qt::Checked;
        }
    default:
        return {};
    }
}

Qt::ItemFlags ListAdapter::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (m_source.check)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void ListAdapter::Reset()
{
    beginResetModel();
    endResetModel();
}

void ListAdapter::ChecksChanged()
{
    int n = rowCount();
    if (n > 0)
        emit dataChanged(index(0), index(n - 1), {Qt::CheckStateRole});
}

int RowForKey(int qtKey, int current, int count, int page)
{
    int target;
    switch (qtKey) {
    case Qt::Key_Up: target = current < 0 ? 0 : current - 1; break;
    case Qt::Key_Down: target = current < 0 ? 0 : current + 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = count - 1; break;
    case Qt::Key_PageUp: target = current - page; break;
    case Qt::Key_PageDown: target = current + page; break;
    default: return -1;
    }
    return count > 0 ? std::clamp(target, 0, count - 1) : -1;
}

}  // namespace velmora::qt
