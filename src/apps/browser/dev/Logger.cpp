/*
 * While installed, this sends each Qt message of the process as one formatted line to this run's
 * log file and to standard error, and turns the signals of the network, REST, download and package
 * services into such messages. The constructor opens the file and sets the pattern. Only then does
 * it publish itself as the handler's target under handlerMutex. The destructor withdraws the
 * handler and the target under that same lock before it closes the file. A thread_local flag sends
 * a message raised while its thread is already writing straight to standard error, so one thread
 * never takes a lock twice.
 */
#include "Logger.h"

#include <browser/AppNamespace.h>
#include "LogModel.h"

#include <base/Version.h>
#include <fs/ConfinedPath.h>
#include <fs/Utils.h>
#include <network/HttpMethod.h>
#include <network/IDownloadService.h>
#include <network/INetworkService.h>
#include <network/Logging.h>
#include <network/Request.h>
#include <network/Response.h>
#include <network/Utils.h>
#include <package/Logging.h>
#include <package/PackageService.h>
#include <rest/IRestService.h>
#include <rest/Logging.h>
#include <rest/Resource.h>
#include <rest/RestService.h>
#include <rest/Types.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace App::Dev {

namespace {

// The category part shows only for messages that have one, so a plain qDebug line carries time,
// type and text alone.
const char MESSAGE_PATTERN[] =
    "[%{time yyyy-MM-dd h:mm:ss.zzz t}] (%{type}) %{if-category}<%{category}> %{endif}%{message}";
const char LATEST_SUPPORTED_SDK_VERSION[] = "2.22.0.2";
const QString LOG_BASE_NAME = QStringLiteral("browser");
constexpr int LOG_FILES_KEPT = 3;

// Guards the instance that the handler writes to, so that the destructor never pulls it away from
// a thread that is writing.
QMutex handlerMutex;
// Read and written only under handlerMutex. It is null before construction and after destruction,
// when messages go to standard error alone.
Logger *instance = nullptr;
// A message raised while this thread writes one (a warning of Qt's own file code, say) cannot take
// the lock again; it goes to standard error alone.
thread_local bool insideHandler = false;

void writeToStandardError(const QString &line)
{
    // Flushed at once, so a line is visible even if the process dies right after.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString packageId(const QByteArray &id)
{
    // qstrnlen stops at the first zero byte or at the size, so a five-byte id "abc" followed by
    // two zero bytes gives "abc".
    return QString::fromUtf8(id.constData(), int(qstrnlen(id.constData(), uint(id.size()))));
}

} // namespace

Logger::Logger(const QString &dir, QObject *parent)
    : QObject(parent)
    , m_logModel(std::make_unique<LogModel>())
{
    m_logModel->setObjectName(QStringLiteral("app::dev::log_model"));
    // Runs before the handler is installed, so an open-error warning reaches Qt's default handler,
    // not this object.
    createLogFile(dir);

    // Set before the handler exists, since qFormatLogMessage in append builds every line from it.
    qSetMessagePattern(QString::fromLatin1(MESSAGE_PATTERN));
    {
        // Target and handler change together under the lock, so a message on another thread sees
        // either no handler or a set instance.
        QMutexLocker lock(&handlerMutex);
        instance = this;
        qInstallMessageHandler(&Logger::messageHandler);
    }

    qCInfo(log_cat).noquote() << "Brakmor Quillory version:" << Base::Version::text << ", build:"
                              << Base::Version::buildNumber;
    qCInfo(log_cat).noquote() << "Latest supported SDK version:" << LATEST_SUPPORTED_SDK_VERSION;
    // Still the chosen path when the file failed to open; these lines then reach standard error
    // only.
    qCInfo(log_cat).noquote() << "Log filepath:" << m_filePath;
}

Logger::~Logger()
{
    {
        // Waits for any thread inside messageHandler to finish; after this no writer can reach
        // m_file, which is closed next.
        QMutexLocker lock(&handlerMutex);
        qInstallMessageHandler(nullptr);
        instance = nullptr;
    }
    m_file.close();
}

void Logger::createLogFile(const QString &dir)
{
    const QString path = Fs::prepareLogFile(dir, LOG_BASE_NAME, LOG_FILES_KEPT);
    m_filePath = path;
    // A new file in the folder it opened: whatever took the name since the earlier logs moved on
    // (a link, a pipe) goes as itself, so that the log is never written where a link leads.
    const Fs::Descriptor folder(::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only the last part of the path: the file is reached relative to the folder's descriptor.
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    int fd = -1;
    if (folder.get() >= 0) {
        ::unlinkat(folder.get(), name.constData(), 0);
        // Created for the user alone: the log shows the user's folders, projects and requests.
        fd = ::openat(folder.get(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
    }
    // fchmod sets exactly read-write for the owner whatever the umask removed; QFile then owns fd
    // and closes it.
    if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0
        && m_file.open(fd, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
        return;
    // Read before close(), which may change errno.
    const int error = errno;
    // Closed here only because QFile did not take it over.
    if (fd >= 0)
        ::close(fd);
    qCWarning(log_cat).noquote() << QStringLiteral("Log file open error (errno: %1, %2), filepath: %3")
                                        .arg(error)
                                        .arg(QString::fromLocal8Bit(std::strerror(error)), path);
}

void Logger::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Re-entry from this same thread: locking handlerMutex again would deadlock, as QMutex is not
    // recursive.
    if (insideHandler) {
        writeToStandardError(qFormatLogMessage(type, context, message));
        return;
    }
    insideHandler = true;
    {
        // Held across append so the destructor cannot clear instance in the middle of a write.
        QMutexLocker lock(&handlerMutex);
        if (instance)
            instance->append(type, context, message);
        else
            writeToStandardError(qFormatLogMessage(type, context, message));
    }
    insideHandler = false;
}

void Logger::append(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Serializes file writes with clear().
    QMutexLocker lock(&m_mutex);
    const QString line = qFormatLogMessage(type, context, message);
    // With no open file the line still goes to standard error.
    if (m_file.isOpen()) {
        m_file.write(line.toUtf8() + '\n');
        m_file.flush();
    }
    writeToStandardError(line);
}

void Logger::attach(const Net::INetworkService &service)
{
    connect(&service, &Net::INetworkService::started, this, &Logger::onNetRequestSent);
    connect(&service, &Net::INetworkService::finished, this, &Logger::onNetRequestDone);
}

void Logger::attach(const Rest::RestService &service)
{
    // The cast picks the IRestService overload; without it this call would choose itself and
    // recurse forever.
    attach(static_cast<const Rest::IRestService &>(service));
    connect(&service, &Rest::RestService::startedDownload, this, &Logger::onDownloadStart);
}

void Logger::attach(const Rest::IRestService &service)
{
    connect(&service, &Rest::IRestService::error, this, &Logger::onRestError);
}

void Logger::attach(const Pk::PackageService &service)
{
    connect(&service, &Pk::PackageService::installed, this, &Logger::onPackageInstalled);
    connect(&service, &Pk::PackageService::uninstalled, this, &Logger::onPackageUninstalled);
}

void Logger::attach(const Net::IDownloadService &service)
{
    connect(&service, &Net::IDownloadService::redirected, this, &Logger::onNetRedirected);
}

QAbstractItemModel *Logger::logModel() const
{
    return m_logModel.get();
}

void Logger::clear()
{
    QMutexLocker lock(&m_mutex);
    // Whatever the model logs meanwhile must not wait for this lock.
    insideHandler = true;
    m_logModel->clear();
    insideHandler = false;
}

void Logger::onNetRequestSent(const Net::Request &request, Net::HttpMethod method)
{
    qCInfo(Net::log_cat).noquote() << QStringLiteral("Sending request id: %1, method: %2, url: %3")
                                          .arg(request.id)
                                          .arg(Net::methodName(method), Net::loggedUrl(request.url));
}

void Logger::onNetRequestDone(const Net::Response &response)
{
    // Zero means success; code 5 with message "x" gives "error: 5, errorString: x".
    const QString outcome = response.errorCode == 0
                                ? QStringLiteral("Ok")
                                : QStringLiteral("error: %1, errorString: %2")
                                      .arg(response.errorCode)
                                      .arg(response.errorMessage);
    qCInfo(Net::log_cat).noquote()
        << QStringLiteral("Request finished id: %1, %2").arg(response.requestId).arg(outcome);
}

void Logger::onRestError(const Rest::Error &error)
{
    qCInfo(Rest::log_cat).noquote()
        << QStringLiteral("Rest error code: %1, message: %2").arg(error.getCode()).arg(error.getMessage());
}

void Logger::onDownloadStart(qulonglong id, const Rest::Resource &resource, const QString &url)
{
    // The two-argument arg() fills %2 and %3 in one pass, so a "%3" inside the URL is left as it
    // is.
    qCInfo(Net::log_cat).noquote() << QStringLiteral("Starting download id: %1, from: %2, to: %3")
                                          .arg(id)
                                          .arg(Net::loggedUrl(QUrl(url)), resource.dstPath);
}

void Logger::onPackageInstalled(const QByteArray &id, const QString &path)
{
    qCInfo(Pk::log_cat).noquote()
        << QStringLiteral("Package installed id: %1, path: %2").arg(packageId(id), path);
}

void Logger::onPackageUninstalled(const QByteArray &id, const QString &path)
{
    qCInfo(Pk::log_cat).noquote()
        << QStringLiteral("Package uninstalled id: %1, path: %2").arg(packageId(id), path);
}

void Logger::onNetRedirected(qulonglong id, const QUrl &location)
{
    qCInfo(Net::log_cat).noquote()
        << QStringLiteral("Request redirected id: %1, location: %2").arg(id).arg(Net::loggedUrl(location));
}

} // namespace App::Dev
