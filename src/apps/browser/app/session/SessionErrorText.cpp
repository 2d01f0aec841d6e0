/*
 * Maps each session error to the translated text that the sign-in pages show. Errors the user
 * cannot act on show their numeric value, so that a report can name them. The wrong-password text
 * carries a link to the troubleshooting page, so the result may hold HTML.
 */
#include "SessionErrorText.h"

#include "Links.h"

#include <QObject>

namespace App {

QString toDisplayString(Cr::Error error)
{
    // The enum's numeric value, shown in the texts of internal and unknown errors.
    const int number = static_cast<int>(error);
    switch (error) {
    case Cr::Error::MirrorNotFound:
    case Cr::Error::AuthIdNotFound:
    case Cr::Error::UserNameNotFound:
    case Cr::Error::TesselUnavailable:
    case Cr::Error::IncorrectNumberOfUsers:
    case Cr::Error::VerificationCodeIdNotFound:
        // These come from the session's own bookkeeping rather than from the user's input, so the
        // page only shows their number.
        return QObject::tr("An internal error occured (%1).").arg(number);
    case Cr::Error::WrongLogin:
        return QObject::tr("Login could not be found.");
    case Cr::Error::WrongPassword:
        // The translated text is split around the link so that the address stays out of the
        // translation.
        return QObject::tr("<b>INVALID CREDENTIALS</b><br/>Make sure login/password is valid and ")
               + QStringLiteral("<a href=\"%1\">").arg(Links::TROUBLESHOOTING)
               + QObject::tr("email is verified") + QStringLiteral("</a>.");
    case Cr::Error::UserBlocked:
        return QObject::tr("The account is blocked.");
    case Cr::Error::UserDisabled:
        return QObject::tr("The account is disabled.");
    case Cr::Error::EmailAlreadyInUse:
    // Both errors show the same text, so a failed Tessel creation reads to the user as an email
    // already in use.
    case Cr::Error::FailedTesselCreation:
        return QObject::tr("<b>EMAIL IS ALREADY IN USE</b><br/>Try using another email address.");
    case Cr::Error::InvalidVerificationCode:
        return QObject::tr(
            "<b>CODE IS INCORRECT</b><br/> Copy the code from the email you've received and try again.");
    case Cr::Error::LoginAlreadyInUse:
        return QObject::tr("Login already in use.");
    case Cr::Error::UnexpectedOnDeveloper:
    case Cr::Error::UnknownRestError:
        return QObject::tr("Unknown REST error occured (%1).").arg(number);
    case Cr::Error::NetworkError:
        return QObject::tr("The network is unavailable.");
    }
    // Reached only for a value that no case names, such as an integer cast to the enum.
    return QObject::tr("Unknown REST error occured (%1).").arg(number);
}

} // namespace App
