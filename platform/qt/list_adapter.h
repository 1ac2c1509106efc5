// A Qt item model over the entries of a list-like control model (combo box, list
// box, check list box): the view asks for texts and checks by row, nothing is
// copied into item objects.
#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>

namespace velmora::qt {

class ListAdapter : public QAbstractListModel {
public:
    struct Source {
        std::function<int()> count;
        std::function<std::string(int)> text;
        std::function<int(int)> check;  // empty: no check boxes
    };

    ListAdapter(Source source, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The entries changed (count or texts).
    void Reset();
    // Checks changed: repaint them.
    void ChecksChanged();

private:
    Source m_source;
};

// The row a navigation key moves to in a list of `count` rows from `current` (-1:
// none yet), `page` rows a page; -1 for a key that does not navigate or an empty list.
int RowForKey(int qtKey, int current, int count, int page);

}  // namespace velmora::qt
