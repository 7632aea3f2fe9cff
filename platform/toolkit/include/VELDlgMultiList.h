// A multi-column list: titled columns of text cells, rows numbered from 0, and a
// selection of rows.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "VELDialog.h"
#include "VELNotification.h"

class VELDIALOG_API VELDlgMultiList : public VELDialog {
public:
  VELDlgMultiList(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDlgMultiList() override;

  // Sent when the selection changes.
  VELNotification* GetListSelectNotification() const;

  // The column titles are copied.
  void SetColumnTitles(int count, VELUnicodeString* titles);
  void SetColumnTextWidth(int column, int characters);
  void SetVisibleColumnCount(int count);
  void SetVisibleLineCount(int count);

  // The toolkit's contract leaves the results of SetColumnItem, GetColumnItem, GetSelect
  // and ClearLine open, and which calls are const.
  // Line -1 with the mode 64 appends the text to the column: one call per column 0 to 3
  // adds a row.
  int SetColumnItem(int column, const VELUnicodeString& text, int line, unsigned long mode);
  int GetLineCount() const;
  // Fills text with the cell of that column and row (from 0).
  int GetColumnItem(int column, VELUnicodeString& text, int row) const;

  int GetSelectCount() const;
  // Writes the numbers of the selected rows into the array of that size.
  int GetSelect(int* rows, int size) const;
  // Removes the rows named, in one call.
  int ClearLine(int* rows, int count);

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  friend class velsim::standin::DialogAccess;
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
