// The dump and trace JSON.
// SPDX-License-Identifier: Apache-2.0
#include "render/StateJson.h"

namespace velbatch {

namespace {

using json = nlohmann::ordered_json;

json Grid(const std::optional<velsim::GridPlacement>& grid) {
  // A widget without a placement gets null, so the "grid" key is present either way.
  if (!grid) return nullptr;
  // A braced list whose items are all pairs led by a string becomes an object; ordered_json keeps
  // the keys in the order written here.
  return {{"row", grid->row},
          {"column", grid->column},
          {"columns", grid->columns},
          {"rows", grid->rows},
          {"justification", grid->justification}};
}

json List(const velsim::ListView& list) {
  json columns = json::array();
  for (const velsim::ListColumn& column : list.columns)
    columns.push_back({{"title", column.title}, {"width", column.width}});
  return {{"columns", columns}, {"rows", list.rows}, {"selected", list.selected}};
}

// Recurses through the children, so one call on the panel gives its whole tree. Keys for a combo,
// editor, list or settings appear only where the widget has them.
json Widget(const velsim::WidgetView& view) {
  json widget = {{"class", view.className},       {"name", view.name},
                 {"title", view.title},           {"sensitivity", view.sensitivity},
                 {"visibility", view.visibility}, {"grid", Grid(view.grid)}};
  if (view.combo) {
    widget["lines"] = view.combo->lines;
    widget["selected"] = view.combo->selected;
  }
  if (view.editor) {
    widget["text"] = view.editor->text;
    widget["selection"] = {view.editor->selectionFrom, view.editor->selectionTo};
  }
  // Merges the list's keys into the widget itself instead of nesting them; its "selected" would
  // replace one set by a combo above.
  if (view.list) widget.update(List(*view.list));
  if (!view.settingsNames.empty()) widget["settings"] = view.settingsNames;
  // Starts as an array, so a leaf gives [] and not null.
  json children = json::array();
  for (const velsim::WidgetView& child : view.children) children.push_back(Widget(child));
  widget["children"] = std::move(children);
  return widget;
}

json Box(const velsim::BoxRecord& box) {
  json filters = json::array();
  for (const velsim::BoxFilter& filter : box.filters)
    filters.push_back({{"description", filter.description}, {"pattern", filter.pattern}});
  return {{"name", box.name},   {"style", box.style},         {"open", box.IsOpen()},    {"directory", box.directory},
          {"filters", filters}, {"dismissed", box.dismissed}, {"released", box.released}};
}

json Value(const velsim::JournalValue& value) {
  // The declared return type gives every alternative the same result type, which std::visit
  // requires.
  return std::visit([](const auto& held) -> json { return held; }, value);
}

}  // namespace

json DumpState(const velsim::WidgetView& panel) {
  json boxes = json::array();
  for (const auto& box : velsim::Boxes()) boxes.push_back(Box(*box));
  json messages = json::array();
  for (const velsim::ShownMessage& message : velsim::Messages())
    messages.push_back({{"window", message.window}, {"title", message.title}, {"text", message.text}});
  return {{"panel", Widget(panel)}, {"boxes", boxes}, {"messages", messages}};
}

std::string TraceLine(const velsim::JournalEntry& entry) {
  // Compact output, with bytes that are not UTF-8 replaced; the default handler would throw on
  // them.
  const auto dumped = [](const auto& held) { return json(held).dump(-1, ' ', false, json::error_handler_t::replace); };
  const auto value = [&](const velsim::JournalValue& held) { return std::visit(dumped, held); };
  // Only the fixed keys and punctuation are written by hand; dumped() quotes and escapes the rest.
  // Arguments 1 and "a" with result 0 give "args":[1,"a"],"result":0.
  std::string line = "{\"call\":" + dumped(entry.call) + ",\"args\":[";
  for (std::size_t i = 0; i < entry.args.size(); ++i) line += (i == 0 ? "" : ",") + value(entry.args[i]);
  return line + "],\"result\":" + value(entry.result) + "}\n";
}

// Has TraceLine's keys in the same order, but as a value: text stays unchecked for UTF-8 until the
// caller dumps it.
json TraceEntry(const velsim::JournalEntry& entry) {
  json args = json::array();
  for (const velsim::JournalValue& arg : entry.args) args.push_back(Value(arg));
  return {{"call", entry.call}, {"args", args}, {"result", Value(entry.result)}};
}

}  // namespace velbatch
