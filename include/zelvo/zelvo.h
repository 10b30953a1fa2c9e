#pragma once

#include "zelvo/catalogue.h"
#include "zelvo/error.h"
#include "zelvo/player.h"
