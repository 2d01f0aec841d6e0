#include <fakes/qml/QuickSetup.h>
#include <utils/ByteSize.h>

#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The program's own byte-size text, for comparing the script module's with it.
class ByteText : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QString bytesToString(double bytes) const
    {
        return Utils::bytesToString(static_cast<quint64>(bytes));
    }
};

class KitSetup : public Fakes::QuickSetup
{
protected:
    void prepareEngine(QQmlEngine &engine) override
    {
        engine.rootContext()->setContextProperty(QStringLiteral("Cpp"), &byteText_);
    }

private:
    ByteText byteText_;
};

} // namespace

int main(int argc, char **argv)
{
    KitSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_kit", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_kit.moc"
