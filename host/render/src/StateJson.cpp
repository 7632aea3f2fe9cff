// The dump, trace and parameters-file JSON.
#include "render/StateJson.h"

#include <filesystem>

namespace velbatch {

namespace {

using json = nlohmann::ordered_json;

json Grid(const std::optional<velsim::GridPlacement>& grid) {
  if (!grid) return nullptr;
  return {{"row", grid->row}, {"column", grid->column}, {"columns", grid->columns},
          {"rows", grid->rows}, {"justification", grid->justification}};
}

json List(const velsim::ListView& list) {
  json columns = json::array();
  for (const velsim::ListColumn& column : list.columns) columns.push_back({{"title", column.title}, {"width", column.width}});
  return {{"columns", columns}, {"rows", list.rows}, {"selected", list.selected}};
}

json Widget(const velsim::WidgetView& view) {
  json widget = {{"class", view.className}, {"name", view.name}, {"title", view.title},
                 {"sensitivity", view.sensitivity}, {"visibility", view.visibility}, {"grid", Grid(view.grid)}};
  if (view.combo) {
    widget["lines"] = view.combo->lines;
    widget["selected"] = view.combo->selected;
  }
  if (view.editor) {
    widget["text"] = view.editor->text;
    widget["selection"] = {view.editor->selectionFrom, view.editor->selectionTo};
  }
  if (view.list) widget.update(List(*view.list));
  if (!view.settingsNames.empty()) widget["settings"] = view.settingsNames;
  json children = json::array();
  for (const velsim::WidgetView& child : view.children) children.push_back(Widget(child));
  widget["children"] = std::move(children);
  return widget;
}

json Box(const velsim::BoxRecord& box) {
  json filters = json::array();
  for (const velsim::BoxFilter& filter : box.filters)
    filters.push_back({{"description", filter.description}, {"pattern", filter.pattern}});
  return {{"name", box.name},       {"style", box.style},         {"open", box.IsOpen()},
          {"directory", box.directory}, {"filters", filters},   {"dismissed", box.dismissed},
          {"released", box.released}};
}

json Value(const velsim::JournalValue& value) {
  return std::visit([](const auto& held) -> json { return held; }, value);
}

// The path with every separator the system's own, so a joined "dir\name" names the file.
std::string NativeSeparators(std::string path) {
  constexpr char native = std::filesystem::path::preferred_separator;
  constexpr char foreign = native == '/' ? '\\' : '/';
  for (char& c : path)
    if (c == foreign) c = native;
  return path;
}

json Entry(const velsim::BatchFile& file) {
  return {{"type", "file"}, {"name", file.name}, {"path", NativeSeparators(file.path)}, {"comment", file.comment},
          {"kind", file.kind}};
}
json Entry(const velsim::BatchFolder& folder) {
  return {{"type", "folder"},   {"name", folder.name}, {"path", NativeSeparators(folder.path)},
          {"shownPath", NativeSeparators(folder.shownPath)}, {"kind", folder.kind}, {"filter", folder.filter}};
}
json Entry(const velsim::BatchArg& arg) { return {{"type", "arg"}, {"name", arg.name}, {"value", arg.value}}; }

// One section as the whole document's dump(2) would write it, one entry at a time.
void WriteSection(const char* name, const velsim::BatchEntries& entries, bool last,
                  const std::function<void(std::string_view)>& write) {
  write(std::string("  \"") + name + "\": [");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string entry = std::visit([](const auto& held) { return Entry(held); }, entries[i]).dump(2);
    for (auto at = entry.find('\n'); at != std::string::npos; at = entry.find('\n', at + 5)) entry.replace(at, 1, "\n    ");
    write((i == 0 ? "\n    " : ",\n    ") + entry);
  }
  write(std::string(entries.empty() ? "]" : "\n  ]") + (last ? "\n" : ",\n"));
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

json TraceEntry(const velsim::JournalEntry& entry) {
  json args = json::array();
  for (const velsim::JournalValue& arg : entry.args) args.push_back(Value(arg));
  return {{"call", entry.call}, {"args", args}, {"result", Value(entry.result)}};
}

void WriteParametersFile(const VELBatchParameters& parameters, const std::function<void(std::string_view)>& write) {
  write("{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1,\n");
  WriteSection("input", velsim::BatchInputOf(parameters), false, write);
  WriteSection("output", velsim::BatchOutputOf(parameters), true, write);
  write("}\n");
}

}  // namespace velbatch
