// The kinds of file that the batch parameters name. The batch host's contract gives the
// value 1 only; the enumerators' names are the stand-in's.
// SPDX-License-Identifier: Apache-2.0
#pragma once

enum VELComFileType {
  VELComFileType_Unknown = 0,
  VELComFileType_Document = 1,  // a document of the application, or one it can read
};
