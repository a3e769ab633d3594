#pragma once
// Certificates made when the tests run, by the openssl command: a test
// authority and a server certificate it signed for 127.0.0.1, one it
// signed for another name, and a self-signed server certificate that no
// authority vouches for.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "download/ui/LocalServer.h"

namespace tw::test {

struct TTestCertificates {
  std::filesystem::path authority;  // the CA's certificate, for the fetcher
  TTlsIdentity signedServer;
  TTlsIdentity otherName;
  TTlsIdentity selfSigned;
};

inline void RunOpenssl(const std::string& arguments) {
  const std::string command = "openssl " + arguments + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed: " + arguments);
}

inline TTestCertificates MakeTestCertificates(const std::filesystem::path& folder) {
  const auto at = [&](const std::string& name) { return (folder / name).string(); };
  const std::string key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 ";
  RunOpenssl("req -x509 " + key + "-keyout " + at("ca.key") + " -out " + at("ca.pem") +
             " -subj /CN=Tradewarden-Test-CA -addext basicConstraints=critical,CA:TRUE"
             " -addext keyUsage=critical,keyCertSign,cRLSign");
  const auto signedFor = [&](const std::string& name, const std::string& altName) {
    RunOpenssl("req " + key + "-keyout " + at(name + ".key") + " -out " + at(name + ".csr") +
               " -subj /CN=" + name);
    {
      std::FILE* ext = std::fopen(at(name + ".ext").c_str(), "w");
      std::fputs(("subjectAltName=" + altName + "\nbasicConstraints=CA:FALSE\n").c_str(), ext);
      std::fclose(ext);
    }
    RunOpenssl("x509 -req -in " + at(name + ".csr") + " -CA " + at("ca.pem") + " -CAkey " +
               at("ca.key") + " -CAcreateserial -days 2 -out " + at(name + ".pem") + " -extfile " +
               at(name + ".ext"));
    return TTlsIdentity{at(name + ".pem"), at(name + ".key")};
  };
  const TTlsIdentity server = signedFor("127.0.0.1", "IP:127.0.0.1");
  const TTlsIdentity other = signedFor("elsewhere.example", "DNS:elsewhere.example");
  RunOpenssl("req -x509 " + key + "-keyout " + at("self.key") + " -out " + at("self.pem") +
             " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
  return {folder / "ca.pem", server, other, {at("self.pem"), at("self.key")}};
}

}  // namespace tw::test
