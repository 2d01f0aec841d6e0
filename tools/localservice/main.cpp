// quillory-localservice [--port N] [--data DIR]: the local stand-in of the maker's web service.
// Prints the address it listens on as its first line and serves until SIGINT or SIGTERM.

#include <localservice/Server.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char *argv[])
{
    // Blocked before any thread starts, so that every thread leaves them to sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the engine maker's web service"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Data folder to serve."),
                                        QStringLiteral("DIR"), LocalService::Server::defaultDataDir());
    parser.addOption(portOption);
    parser.addOption(dataOption);
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::cerr << "Invalid port: " << parser.value(portOption).toStdString() << std::endl;
        return 2;
    }

    LocalService::Server server(parser.value(dataOption));
    if (!server.start(static_cast<quint16>(port))) {
        std::cerr << server.errorString().toStdString() << std::endl;
        return 1;
    }
    std::cout << server.url().toString().toStdString() << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
