#include "platform/Forms.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

#include "platform/FocusHome.h"

namespace kit {

namespace {
// Loaded forms by lower-case name; and every form ever created that still exists.
QHash<QString, QPointer<Form>>& registry() {
    static QHash<QString, QPointer<Form>> r;
    return r;
}
QList<QPointer<Form>>& everyForm() {
    static QList<QPointer<Form>> all;
    return all;
}
QList<FormClass>& formClasses() {
    static QList<FormClass> classes;
    return classes;
}
}  // namespace

bool detail::enterFormClass(const QString& name, std::function<Form*()> create) {
    for (const FormClass& c : formClasses())
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    formClasses().append({name, std::move(create)});
    return true;
}

QList<FormClass> Forms::knownClasses() {
    return formClasses();
}

Form* Forms::find(const QString& name) {
    auto it = registry().find(name.toLower());
    if (it == registry().end()) return nullptr;
    return it->data();
}

void Forms::registerAndLoad(Form* form) {
    registry().insert(form->formName().toLower(), form);
    everyForm().append(form);
    form->markLoaded(true);
    form->Form_Load();
}

void Forms::unload(Form* form) {
    if (!form || !form->isLoaded()) return;
    bool cancel = false;
    form->Form_Unload(cancel);
    if (cancel) return;
    form->markLoaded(false);
    const QString key = form->formName().toLower();
    if (registry().value(key) == form) registry().remove(key);
    // From here on no handler of the form runs; it is deleted once its own handlers
    // (which may be on the stack right now) have returned to the event loop.
    form->silence();
    FocusHome::beforeHiding(*form);
    form->window()->hide();
    form->deleteLater();
}

QList<Form*> Forms::loaded() {
    QList<Form*> out;
    for (const auto& f : registry())
        if (f) out.append(f.data());
    return out;
}

void Forms::destroyAll() {
    for (Form* f : loaded()) unload(f);
    registry().clear();
    const auto all = everyForm();
    everyForm().clear();
    for (const auto& f : all) delete f.data();
}

}  // namespace kit
