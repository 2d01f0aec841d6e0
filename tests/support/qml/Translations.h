#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

namespace Fakes {

// The program's translations for a Qt Quick test, as the context property "Translations": texts
// made after use(code) are in that language, laid out in its direction. The test links quillory_translations.
class Translations : public QObject
{
    Q_OBJECT

public:
    ~Translations() override;

    // False when the program has no translation of that code.
    Q_INVOKABLE bool use(const QString &code);

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace Fakes
