/*
 * Hands the address to the installed opener, or to QDesktopServices when none is installed, and on
 * failure shows failureMessage() through the installed prompter.
 */
#include "app/DesktopLinks.h"

#include "app/AppPorts.h"

#include <QDesktopServices>

namespace DesktopLinks {

namespace {
Opener& currentOpener() {
  // Empty until setOpener() installs one; an empty std::function tests false in open().
  static Opener opener;
  return opener;
}
}  // namespace

bool open(const QString& address) {
  const QUrl url(address);
  const Opener& opener = currentOpener();
  const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
  if (!opened) thePrompter().message(failureMessage(url).toStdString());
  return opened;
}

QString failureMessage(const QUrl& url) {
  // A mail address is shown bare: that is what a mail program takes.
  if (url.scheme() == QLatin1String("mailto"))
    return QStringLiteral(
               "The desktop could not start a mail message to\n\n%1\n\n"
               "The address can be selected here and copied into a mail program.")
        .arg(url.path());
  return QStringLiteral(
             "The desktop could not open the page\n\n%1\n\n"
             "The address can be selected here and copied into a web browser.")
      .arg(url.toString());
}

void setOpener(Opener opener) {
  currentOpener() = std::move(opener);
}

}  // namespace DesktopLinks
