#pragma once
// Opening an address (a web page, a new mail message) with the desktop's own programs. When the
// desktop cannot open it (no browser or mail program set up), the user is told so with the
// address in the message, so that it can be copied by hand; the failure never goes unseen.

#include <QString>
#include <QUrl>

#include <functional>

namespace DesktopLinks {

using Opener = std::function<bool(const QUrl&)>;

// Asks the desktop to open the address; false, after the message, when it could not.
bool open(const QString& address);

// What open() says when the desktop could not open the address.
QString failureMessage(const QUrl& url);

// Installs what hands addresses to the desktop (tests); an empty one restores
// QDesktopServices::openUrl.
void setOpener(Opener opener);

}  // namespace DesktopLinks
