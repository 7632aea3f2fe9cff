// A document of the application. The panel passes none; only the type is needed.
// SPDX-License-Identifier: Apache-2.0
#pragma once

class VELDocument;
