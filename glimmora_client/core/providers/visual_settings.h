// The effects flag, the two volumes and the gems' marks, as one immutable value that QML reads
// field by field.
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
  // Each gem's shape drawn beside its colour, so gems are told apart without colour.
  Q_PROPERTY(bool gemMarks READ gemMarks CONSTANT)

 public:
  struct Changes {
    std::optional<bool> enableEffects = std::nullopt;
    std::optional<double> bgmVolume = std::nullopt;
    std::optional<double> sfxVolume = std::nullopt;
    std::optional<bool> gemMarks = std::nullopt;
  };

  VisualSettings() = default;
  VisualSettings(bool enableEffects, double bgmVolume, double sfxVolume, bool gemMarks = true)
      : enableEffects_(enableEffects),
        bgmVolume_(bgmVolume),
        sfxVolume_(sfxVolume),
        gemMarks_(gemMarks) {}

  bool enableEffects() const { return enableEffects_; }
  double bgmVolume() const { return bgmVolume_; }
  double sfxVolume() const { return sfxVolume_; }
  bool gemMarks() const { return gemMarks_; }

  VisualSettings copyWith(const Changes& changes) const {
    return {changes.enableEffects.value_or(enableEffects_), changes.bgmVolume.value_or(bgmVolume_),
            changes.sfxVolume.value_or(sfxVolume_), changes.gemMarks.value_or(gemMarks_)};
  }

  bool operator==(const VisualSettings&) const = default;

 private:
  bool enableEffects_ = true;
  double bgmVolume_ = 0.5;
  double sfxVolume_ = 0.8;
  bool gemMarks_ = true;
};

}  // namespace glimmora
