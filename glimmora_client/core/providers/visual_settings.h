// The effects flag and the two volumes, as one immutable value that QML reads field by field.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>

namespace glimmora {

class VisualSettings {
  Q_GADGET
  QML_VALUE_TYPE(visualSettings)
  Q_PROPERTY(bool enableEffects READ enableEffects CONSTANT)
  Q_PROPERTY(double bgmVolume READ bgmVolume CONSTANT)
  Q_PROPERTY(double sfxVolume READ sfxVolume CONSTANT)

 public:
  struct Changes {
    std::optional<bool> enableEffects = std::nullopt;
    std::optional<double> bgmVolume = std::nullopt;
    std::optional<double> sfxVolume = std::nullopt;
  };

  VisualSettings() = default;
  VisualSettings(bool enableEffects, double bgmVolume, double sfxVolume)
      : enableEffects_(enableEffects), bgmVolume_(bgmVolume), sfxVolume_(sfxVolume) {}

  bool enableEffects() const { return enableEffects_; }
  double bgmVolume() const { return bgmVolume_; }
  double sfxVolume() const { return sfxVolume_; }

  VisualSettings copyWith(const Changes& changes) const {
    return {changes.enableEffects.value_or(enableEffects_), changes.bgmVolume.value_or(bgmVolume_),
            changes.sfxVolume.value_or(sfxVolume_)};
  }

  bool operator==(const VisualSettings&) const = default;

 private:
  bool enableEffects_ = true;
  double bgmVolume_ = 0.5;
  double sfxVolume_ = 0.8;
};

}  // namespace glimmora
