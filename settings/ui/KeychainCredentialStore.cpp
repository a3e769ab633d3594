#include "settings/ui/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace tw {

namespace {

// Runs a keyring job to its end. The keyring answers asynchronously, so a
// local event loop waits for the job's finished signal.
TKeyringResult RunToEnd(QKeychain::Job& job) {
  job.setAutoDelete(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  switch (job.error()) {
    case QKeychain::NoError:
      return TKeyringResult::Done;
    case QKeychain::EntryNotFound:
      return TKeyringResult::NotFound;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
      return TKeyringResult::Refused;
    default:
      return TKeyringResult::Away;
  }
}

// Keys and secrets are cp1252 bytes; the keyring holds them as bytes too,
// so nothing is re-encoded on the way.
QString KeyText(const std::string& key) { return QString::fromLatin1(key.data(), key.size()); }

}  // namespace

TKeyringResult QtKeychainKeyring::Read(const std::string& key, std::string& secret) {
  QKeychain::ReadPasswordJob job(service_);
  job.setKey(KeyText(key));
  const TKeyringResult result = RunToEnd(job);
  if (result == TKeyringResult::Done) secret = job.binaryData().toStdString();
  return result;
}

TKeyringResult QtKeychainKeyring::Write(const std::string& key, const std::string& secret) {
  QKeychain::WritePasswordJob job(service_);
  job.setKey(KeyText(key));
  job.setBinaryData(QByteArray(secret.data(), static_cast<qsizetype>(secret.size())));
  return RunToEnd(job);
}

TKeyringResult QtKeychainKeyring::Remove(const std::string& key) {
  QKeychain::DeletePasswordJob job(service_);
  job.setKey(KeyText(key));
  return RunToEnd(job);
}

}  // namespace tw
