// A multi-column list: titled columns of text cells, rows numbered from 0, and a
// selection of rows.
#pragma once

#include <vector>

#include "VELDialog.h"
#include "VELNotification.h"

class VELDIALOG_API VELDlgMultiList : public VELDialog {
public:
  VELDlgMultiList(VELDialog* parent, const VELString& name, std::uint64_t style = 0);
  ~VELDlgMultiList() override;

  // Sent when the user changes the selection.
  VELNotification* GetListSelectNotification() const;

  // Makes the list `count` columns with these titles (copied); rows are kept, cut or
  // padded to the new number of columns.
  void SetColumnTitles(int count, VELUnicodeString* titles);
  void SetColumnTextWidth(int column, int characters);
  void SetVisibleColumnCount(int count) { _visibleColumns = count; }
  void SetVisibleLineCount(int count) { _visibleLines = count; }

  // Line -1 appends the text to the column: the n-th such call on a column fills that
  // column's cell of row n - 1, so one call per column adds one row. A line of an
  // existing row replaces that cell. The mode changes nothing here. Returns 0, or -1 for
  // a column or line out of range.
  int SetColumnItem(int column, const VELUnicodeString& text, int line = -1,
                    unsigned long mode = 0);
  int GetLineCount() const;
  // Fills text with the cell and returns 0; out of range, leaves text and returns -1.
  int GetColumnItem(int column, VELUnicodeString& text, int row) const;

  int GetSelectCount() const { return static_cast<int>(_selected.size()); }
  // Writes the selected rows, in ascending order, into at most `size` places; returns
  // how many it wrote.
  int GetSelect(int* rows, int size) const;
  // Removes the rows named (each once, however often named; others ignored) in one
  // pass; later rows move up and stay selected. Returns how many rows went.
  int ClearLine(int* rows, int count);

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  friend class velsim::DialogAccess;
  struct Column {
    VELUnicodeString title;
    int width = 0;
    std::vector<VELUnicodeString> cells;
  };
  std::vector<Column> _columns;
  std::vector<int> _selected;  // ascending, no repeats
  int _visibleColumns = 0;
  int _visibleLines = 0;
  mutable VELNotification _selectionChanged;
};
