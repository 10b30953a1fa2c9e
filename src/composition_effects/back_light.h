#pragma once

#include "composition/back_light_manager.h"
#include "core/package.h"

namespace zelvo::backlight {

/// The record that all back-light packages share. It has no initial attributes.
TessoExportData record();

/// The manager and its chain of four bundles, which change nothing until the manager sets them.
void addBundles(SceneBuilder& scene, std::unique_ptr<TessoManager> manager);

/// A package that finds the strength for itself.
Package automaticPackage(std::string name, std::string summary);

}  // namespace zelvo::backlight
