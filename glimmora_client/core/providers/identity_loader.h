// The one-shot task that takes over a stored identity at start (identityLoaderProvider).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace glimmora {

class ProviderContainer;

// Starts running when created and finishes on the next turn of the event loop, so the window can
// show its progress screen first.
class IdentityLoader : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)

 public:
  enum class Status { Running, Finished, Failed };
  Q_ENUM(Status)

  explicit IdentityLoader(ProviderContainer& container, QObject* parent = nullptr);

  Status status() const { return status_; }

 signals:
  void statusChanged(glimmora::IdentityLoader::Status previous,
                     glimmora::IdentityLoader::Status current);

 private:
  void run();
  void finish(Status result);

  ProviderContainer& container_;
  Status status_ = Status::Running;
};

}  // namespace glimmora
