/*
 * Exposes the program's C++ text helpers to the QML tests as the context property "Cpp", so the
 * tests can compare the script module's results with the program's own.
 */
#include <fakes/qml/QuickSetup.h>
#include <qtextras/LeftToRight.h>
#include <utils/ByteSize.h>

#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The program's own texts, for comparing the script module's with them.
class ProgramText : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QString bytesToString(double bytes) const
    {
        // QML numbers arrive as double, and the cast drops any fraction: 1536.7 is passed as 1536.
        return Utils::bytesToString(static_cast<quint64>(bytes));
    }
    Q_INVOKABLE QString leftToRight(const QString &text) const { return QtExtras::leftToRight(text); }
    Q_INVOKABLE QString isolated(const QString &text) const { return QtExtras::isolated(text); }
};

class KitSetup : public Fakes::QuickSetup
{
protected:
    void prepareEngine(QQmlEngine &engine) override
    {
        // Set on the root context, so every test file loaded by this engine can reach "Cpp".
        engine.rootContext()->setContextProperty(QStringLiteral("Cpp"), &programText_);
    }

private:
    ProgramText programText_;
};

} // namespace

int main(int argc, char **argv)
{
    KitSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_kit", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_kit.moc"
