// A document of the application. The panel passes none; only the type is needed.
#pragma once

class VELDocument;
