#include <QCoreApplication>
#include <QTextStream>

// Installs a downloaded version of Quillory; until the installer exists it only says so.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stderr) << "Updater: nothing to install\n";
    return 1;
}
