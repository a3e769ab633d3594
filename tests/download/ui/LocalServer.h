#pragma once
// An HTTP or HTTPS server inside the test process, on 127.0.0.1 at a port
// the system picks, answering each request as the test's handler says: a
// status, headers and a body, or a body that stops short, never ends, or
// runs on without a length. It runs on the Qt loop of the test, as the
// fetcher's driver does.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw::test {

struct TServedRequest {
  std::string method;
  std::string target;  // as sent: a path, or a whole URL when asked as a proxy
  std::map<std::string, std::string> headers;  // names in lower case
  std::string Header(const std::string& name) const {
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

struct TReply {
  int status = 200;
  std::string reason = "OK";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  bool announceLength = true;           // a Content-Length of the whole body
  std::optional<std::size_t> sendOnly;  // close after this many bytes of the body
  bool hang = false;                    // send nothing and keep the connection open
  bool holdOpen = false;                // after what was sent, keep the connection open

  static TReply Ok(std::string body) { return {200, "OK", std::move(body)}; }
  static TReply Status(int status, std::string reason) {
    return {status, reason, "<html>" + reason + "</html>"};
  }
  static TReply Redirect(const std::string& location) {
    TReply r{302, "Found", "moved"};
    r.headers.push_back({"Location", location});
    return r;
  }
};

// The key and certificate of a TLS server, as PEM files.
struct TTlsIdentity {
  std::string certificateFile;
  std::string keyFile;
};

class LocalServer : public QObject {
 public:
  explicit LocalServer(std::optional<TTlsIdentity> tls = std::nullopt) {
    if (tls) {
      auto* server = new QSslServer(this);
      QSslConfiguration config = QSslConfiguration::defaultConfiguration();
      config.setLocalCertificateChain(
          QSslCertificate::fromPath(QString::fromStdString(tls->certificateFile)));
      QFile key(QString::fromStdString(tls->keyFile));
      key.open(QIODevice::ReadOnly);
      config.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
      config.setPeerVerifyMode(QSslSocket::VerifyNone);
      server->setSslConfiguration(config);
      server_ = server;
    } else {
      server_ = new QTcpServer(this);
    }
    server_->listen(QHostAddress(QHostAddress::LocalHost), 0);
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] { Accept(); });
  }

  quint16 Port() const { return server_->serverPort(); }
  std::string Origin() const {
    return std::string(dynamic_cast<QSslServer*>(server_) ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(Port());
  }
  std::string Url(const std::string& path) const { return Origin() + path; }

  std::function<TReply(const TServedRequest&)> handler = [](const TServedRequest&) {
    return TReply::Ok("data");
  };
  std::vector<TServedRequest> requests;

 private:
  void Accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end >= 0 && !socket->property("answered").toBool()) {
          socket->setProperty("answered", true);
          Answer(socket, Parse(buffer->left(end)));
        }
      });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  static TServedRequest Parse(const QByteArray& head) {
    TServedRequest request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0).toStdString();
    request.target = first.value(1).toStdString();
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0)
        request.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
            lines[i].mid(colon + 1).trimmed().toStdString();
    }
    return request;
  }

  void Answer(QTcpSocket* socket, const TServedRequest& request) {
    requests.push_back(request);
    const TReply reply = handler(request);
    if (reply.hang) return;
    std::string head = "HTTP/1.0 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    if (reply.announceLength)
      head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    head += "\r\n";
    const std::string body = reply.sendOnly ? reply.body.substr(0, *reply.sendOnly) : reply.body;
    socket->write(QByteArray::fromStdString(head + body));
    if (!reply.holdOpen) socket->disconnectFromHost();
  }

  QTcpServer* server_;
};

}  // namespace tw::test
