#pragma once

#include <QAbstractItemModel>
#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace Net {
class IDownloadService;
class INetworkService;
class Request;
class Response;
enum class HttpMethod;
} // namespace Net

namespace Pk {
class PackageService;
}

namespace Rest {
class Error;
class IRestService;
class Resource;
class RestService;
} // namespace Rest

namespace App::Dev {

class LogModel;

// The program's log: once built, the process-wide Qt message handler, which writes every message
// of every thread as one line to a file renewed at each start (the two before are kept) and to
// standard error. It also turns the events of the network layer, the REST client, the download
// service and the package services into log lines. QML reaches it as the singleton "Logger".
class Logger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *logModel READ logModel CONSTANT)

public:
    // `dir` holds the log files "browser_0.log" (this run), "browser_1.log" and "browser_2.log".
    explicit Logger(const QString &dir, QObject *parent = nullptr);
    ~Logger() override;

    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message);
    void append(QtMsgType type, const QMessageLogContext &context, const QString &message);

    void attach(const Net::INetworkService &service);
    void attach(const Rest::RestService &service);
    void attach(const Rest::IRestService &service);
    void attach(const Pk::PackageService &service);
    void attach(const Net::IDownloadService &service);

    QAbstractItemModel *logModel() const;
    QString filePath() const { return m_filePath; }
    Q_INVOKABLE void clear();

public Q_SLOTS:
    void onNetRequestSent(const Net::Request &request, Net::HttpMethod method);
    void onNetRequestDone(const Net::Response &response);
    void onRestError(const Rest::Error &error);
    void onDownloadStart(qulonglong id, const Rest::Resource &resource, const QString &url);
    void onPackageInstalled(const QByteArray &id, const QString &path);
    void onPackageUninstalled(const QByteArray &id, const QString &path);
    void onNetRedirected(qulonglong id, const QUrl &location);

private:
    void createLogFile(const QString &dir);

    QMutex m_mutex;
    std::unique_ptr<LogModel> m_logModel;
    QFile m_file;
    QString m_filePath;
};

} // namespace App::Dev
