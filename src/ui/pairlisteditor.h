#pragma once

#include "pipeline/rulelists.h"

#include <QTableWidget>
#include <functional>

namespace tavelorn {

/// A pair list edited as a table of keys and values. Every change of a cell is written back
/// to the list at once; typing into the empty last row adds a row, and Ctrl+Delete removes
/// the current row.
class PairListEditor : public QTableWidget {
    Q_OBJECT
public:
    /// `list` finds the list edited; it may give null, and then nothing is written.
    PairListEditor(std::function<PairList*()> list, const QString& keyCaption,
                   const QString& valueCaption, QWidget* parent = nullptr);

    /// Shows the list's rows again, without writing them back.
    void showList();
    /// The list edited, or null.
    PairList* list() const { return list_(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void writeBack(int row);
    void removeCurrentRow();
    void setRow(int row, const QString& key, const QString& value);
    QString cellText(int row, int column) const;

    std::function<PairList*()> list_;
    bool showing_ = false;
};

} // namespace tavelorn
