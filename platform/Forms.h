#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "platform/Form.h"

namespace kit {

// A form class that the program loads by type, and a way to build one without loading it.
struct FormClass {
    QString name;
    std::function<Form*()> create;  // a new form of the class, its Form_Load not run
};

namespace detail {
bool enterFormClass(const QString& name, std::function<Form*()> create);
// Every class that code anywhere in the program reaches through Forms by type enters the
// list once, at start-up, whether or not that code ever runs.
template <class T>
struct FormClassEntry {
    static inline bool entered =
        enterFormClass(QString::fromLatin1(T::kName), []() -> Form* { return new T(); });
};
}  // namespace detail

// The registry of loaded forms. A form class names itself with `static constexpr const
// char* kName`; there is at most one loaded instance of each.
class Forms {
public:
    // The loaded instance, loading it first when needed (the load runs Form_Load).
    template <class T>
    static T& get() {
        static_cast<void>(detail::FormClassEntry<T>::entered);
        if (T* f = find<T>()) return *f;
        return load<T>();
    }
    template <class T>
    static T* find() {
        static_cast<void>(detail::FormClassEntry<T>::entered);
        return dynamic_cast<T*>(find(QString::fromLatin1(T::kName)));
    }
    template <class T>
    static bool isLoaded() {
        return find<T>() != nullptr;
    }
    // Unloading a form that is not loaded does nothing.
    template <class T>
    static void unload() {
        unload(find(QString::fromLatin1(T::kName)));
    }

    static Form* find(const QString& name);
    static void unload(Form* form);
    static QList<Form*> loaded();
    // Unloads every form and deletes them now (tests and program end).
    static void destroyAll();
    // Every form class the program loads by type, in no particular order.
    static QList<FormClass> knownClasses();

private:
    template <class T>
    static T& load() {
        T* f = new T();
        registerAndLoad(f);
        return *f;
    }
    static void registerAndLoad(Form* form);
};

// A form class as a value, for shared state that names "the display form of the running
// game" without knowing its type.
struct FormType {
    QString name;
    std::function<Form&()> get;  // loads the form when needed

    bool isNull() const { return name.isEmpty(); }
    Form* find() const { return name.isEmpty() ? nullptr : Forms::find(name); }
    bool operator==(const FormType& o) const { return name == o.name; }
};

template <class T>
FormType formType() {
    return {QString::fromLatin1(T::kName), []() -> Form& { return Forms::get<T>(); }};
}

}  // namespace kit
