#include "core/ui/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace tw {

namespace {

// Runs a keyring job to its end. The keyring answers asynchronously, so a
// local event loop waits for the job's finished signal.
void RunToEnd(QKeychain::Job& job) {
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
}

// Keys and secrets are cp1252 bytes; the keyring holds them as bytes too,
// so nothing is re-encoded on the way.
QString KeyText(const std::string& key) { return QString::fromLatin1(key.data(), key.size()); }

}  // namespace

std::optional<std::string> KeychainCredentialStore::Read(const std::string& key) {
  QKeychain::ReadPasswordJob job(service_);
  job.setAutoDelete(false);
  job.setKey(KeyText(key));
  RunToEnd(job);
  if (job.error() == QKeychain::NoError) return job.binaryData().toStdString();
  return fallback_.Read(key);
}

bool KeychainCredentialStore::Write(const std::string& key, const std::string& secret) {
  QKeychain::WritePasswordJob job(service_);
  job.setAutoDelete(false);
  job.setKey(KeyText(key));
  job.setBinaryData(QByteArray(secret.data(), static_cast<qsizetype>(secret.size())));
  RunToEnd(job);
  if (job.error() != QKeychain::NoError) return fallback_.Write(key, secret);
  fallback_.Remove(key);
  return true;
}

bool KeychainCredentialStore::Remove(const std::string& key) {
  QKeychain::DeletePasswordJob job(service_);
  job.setAutoDelete(false);
  job.setKey(KeyText(key));
  RunToEnd(job);
  // Only a keyring that answered and refused counts as keeping the secret;
  // one that is away cannot be asked, and writes went to the fallback.
  const QKeychain::Error error = job.error();
  const bool kept = error == QKeychain::CouldNotDeleteEntry || error == QKeychain::AccessDenied ||
                    error == QKeychain::AccessDeniedByUser;
  return fallback_.Remove(key) && !kept;
}

}  // namespace tw
