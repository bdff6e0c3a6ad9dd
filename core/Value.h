#pragma once
#include <QString>
#include <variant>

// A slot of open type, as the defaults and statistics settings files hold: nothing,
// a number, a text, or a yes/no value, remembering which.
class Value {
public:
    Value() = default;
    Value(double n) : v_(n) {}
    Value(int n) : v_(double(n)) {}
    Value(bool b) : v_(b) {}
    Value(const QString& s) : v_(s) {}
    Value(const char* s) : v_(QString::fromLatin1(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<QString>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }

    // A number (texts that begin with a number give it; "True" gives -1, as a yes/no does).
    double toNumber() const;
    // A yes/no: true for a yes/no True, a non-zero number, or the text "True".
    bool toBool() const;
    // The text as the value would print it ("True", "301", "" for nothing).
    QString toText() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, double, QString, bool> v_;
};
