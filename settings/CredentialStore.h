#pragma once
// Where the program keeps passwords (data sources, internet connections).
// Passwords never go into the settings files, logs or the screen. The
// program installs a store backed by the desktop keyring (see
// settings/KeyringCredentialStore.h); where no keyring answers, and in
// tests, TFileCredentialStore keeps them in an owner-only file beside the
// settings.
#include <filesystem>
#include <optional>
#include <string>

namespace tw {

class TCredentialStore {
 public:
  virtual ~TCredentialStore() = default;
  // The secret stored under the key; nothing when none is stored or the
  // store cannot be read.
  virtual std::optional<std::string> Read(const std::string& key) = 0;
  // Stores or replaces the secret; false when it could not be stored.
  virtual bool Write(const std::string& key, const std::string& secret) = 0;
  // Forgets the key; true when it is gone (also when it was never there).
  virtual bool Remove(const std::string& key) = 0;
};

// Secrets in one file readable and writable by its owner only (0600),
// rewritten whole through a temporary file at every change. Each secret is
// stored hex-encoded so that it never stands in the file as typed; the
// file's permissions are what protect it.
class TFileCredentialStore : public TCredentialStore {
 public:
  // The file's usual name in the settings folder.
  static constexpr const char* kFileName = "tw6_pass.dat";

  explicit TFileCredentialStore(std::filesystem::path file) : file_(std::move(file)) {}

  std::optional<std::string> Read(const std::string& key) override;
  bool Write(const std::string& key, const std::string& secret) override;
  bool Remove(const std::string& key) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace tw
