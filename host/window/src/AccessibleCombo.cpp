// The accessible combo box: its name from the widget, its value its line, and a press
// that opens its list.
// SPDX-License-Identifier: Apache-2.0
#include "AccessibleCombo.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace velbatch {

namespace {

// Gives a screen reader the name, value and list of a combo box that has an accessible name. Named
// is the factory that Qt calls for an object; it makes a NamedCombo or returns null, which leaves
// the object to Qt's other handling.
class NamedCombo : public QAccessibleWidget {
public:
  explicit NamedCombo(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text text) const override {
    switch (text) {
      case QAccessible::Name: return Combo()->accessibleName();
      case QAccessible::Value: return Combo()->currentText();
      default: return QAccessibleWidget::text(text);
    }
  }

  QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) return Combo()->showPopup();
    QAccessibleWidget::doAction(action);
  }

private:
  // The cast holds because the constructor takes nothing but a QComboBox.
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Named(const QString& className, QObject* object) {
  auto* combo = qobject_cast<QComboBox*>(object);
  // The name is looked at when Qt asks for the interface, so it has to be set before then.
  if (className != QLatin1String("QComboBox") || !combo || combo->accessibleName().isEmpty()) return nullptr;
  return new NamedCombo(combo);
}

}  // namespace

void NameCombosByTheirLabels() {
  // The static's initializer runs once, so repeated calls do not install the factory again.
  static const bool installed = (QAccessible::installFactory(Named), true);
  (void)installed;
}

}  // namespace velbatch
