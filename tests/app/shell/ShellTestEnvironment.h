// What the shell tests share: the application object, folders in place of the user's own, and
// environment variables set for one test.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

namespace tovu::test {

// Sets an environment variable (unsets it for nullopt) and puts the old value back when it goes.
class TScopedEnv {
public:
    TScopedEnv(const char* name, const std::optional<QString>& value);
    ~TScopedEnv();
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    QByteArray name_;
    std::optional<QByteArray> old_;
};

// The temporary folder that HOME and the XDG folders point at for the whole run.
[[nodiscard]] QString SessionHome();

}  // namespace tovu::test

// Qt strings in test failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << '}';
}
