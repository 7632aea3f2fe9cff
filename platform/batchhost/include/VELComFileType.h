// The kinds of file that the batch parameters name.
#pragma once

enum VELComFileType {
  VELComFileType_Unknown = 0,
  VELComFileType_Document = 1,  // a document of the application, or one it can read
};
