#pragma once

#include <tl/expected.hpp>

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <ostream>

namespace Rest {

Q_NAMESPACE

// Why a download failed on the local side.
enum class IOError {
    NoDiskSpaceLeft = 0,
    Unknown = 1,
};
Q_ENUM_NS(IOError)

// The header of the service's reply envelope: everything but "data".
struct BaseValue
{
    enum class Status : qint32 {
        Unknown = 0,
        Ok = 1,
        Error = 2,
    };

    // Never fails: a missing member, or one of another JSON type, reads as Unknown or 0.
    static BaseValue fromJson(const QJsonObject &obj_js);

    Status status = Status::Unknown;
    quint16 httpResponseCode = 0;
    quint64 timestamp = 0;
};

std::ostream &operator<<(std::ostream &stream, const BaseValue &value);

// The one error value of the network layer. The client itself produces only NetworkError,
// FormatError and IOError, always with an empty message; codes from 1000 come from the service,
// and a code that the enumeration lacks passes through unchanged.
class Error
{
    Q_GADGET
    Q_PROPERTY(ushort code READ getCode CONSTANT)
    Q_PROPERTY(QString message READ getMessage CONSTANT)

public:
    enum Code : quint16 {
        Unfinished = 0,
        NetworkError = 1,
        FormatError = 2,
        IOError = 3,
        ApiConnection = 5,
        ApiUnexpected = 1000,
        ApiBrowserVersion = 1001,
        AuthIdWasntSet = 1002,
        AuthIdNotFound = 1003,
        ApiRequestCode = 1004,
        ApiWrongUserAgent = 1005,
        ApiRequiredParameter = 1006,
        ApiUserBlocked = 1007,
        ApiUserWrongLogin = 1008,
        ApiUserWrongPassword = 1009,
        ApiUserDisabled = 1010,
        ApiInvalidAuthId = 2000,
        ApiExpiredAuthId = 2001,
        ApiUnexpectedOnDeveloper = 5000,
        ApiValidationFailed = 5001,
        ApiLoginAlreadyInUse = 5100,
        ApiEmailAlreadyInUse = 5102,
        ApiInvalidVerificationCode = 5111,
        ApiTesselUnavailable = 5120,
        ApiFailedTesselCreation = 5130,
        ApiIncorrectNumberOfUsers = 5135,
        ApiVerificationCodeIdNotFound = 5110,
        ApiCDNUpdateFailed = 5140,
    };
    Q_ENUM(Code)

    Error() = default;
    // Reads the error object of an "error" envelope; a missing or mistyped member reads as 0 or
    // an empty message.
    explicit Error(const QJsonObject &obj);
    Error(unsigned short code, QString message);

    ushort getCode() const { return code; }
    QString getMessage() const { return message; }

    quint16 code = Unfinished;
    QString message;
};

bool operator==(const Error &lhs, const Error &rhs);
bool operator!=(const Error &lhs, const Error &rhs);
std::ostream &operator<<(std::ostream &stream, const Error &error);

// The result of every REST operation.
template <class T>
using Result = tl::expected<T, Error>;

} // namespace Rest

Q_DECLARE_METATYPE(Rest::Error)
