// A command: a named object that sends notifications and on which handlers for the
// notifications of other commands are registered.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDialogExport.h"
#include "VELEventSubscriber.h"
#include "VELString.h"
#include "VELUnicodeString.h"

class VELCommand;
class VELNotification;

// A handler: a member function of the registering command, called with the sender, the
// notification and the data given at registration. The type's name is the stand-in's.
typedef void (VELCommand::*VELCommandMethod)(VELCommand* sender, VELNotification* notification, void* data);

class VELDIALOG_API VELCommand : public VELEventSubscriber {
public:
  // The virtual operations below are those of the class's table, in its order; the
  // toolkit's contract names them and leaves their signatures open.
  explicit VELCommand(const VELString& name = VELString());
  ~VELCommand() override;

  VELCallbackManager* GetCallbackManager(int create = 0) override;

  // Destroys the command after the current notification.
  virtual void RequestDelayedDestruction();
  virtual void LogicalDeath();
  virtual const VELString& GetName() const;
  virtual void SetName(const VELString& name);
  virtual HRESULT Activate(VELCommand* from, VELNotification* notification);
  virtual HRESULT Desactivate(VELCommand* from, VELNotification* notification);
  virtual HRESULT Cancel(VELCommand* from, VELNotification* notification);
  virtual int AnalyseNotification(VELCommand* sender, VELNotification* notification);
  virtual int SendCommandSpecificObject(const char* interfaceName, VELNotification* notification);
  virtual void SetPrompt(const VELUnicodeString& prompt);
  virtual VELUnicodeString GetPrompt() const;
  virtual VELUnicodeString GetStatusPrompt() const;
  virtual void BeginCommand();
  virtual void EndCommand();
  virtual void Reset();
  virtual void UndoCommand();
  virtual int GetGlobalUndo() const;

  static const VELMetaObject& ClassMetaObject() noexcept;
  const VELMetaObject* GetMetaObject() const override;

protected:
  // Each later notification `notification` sent by `sender` calls `method` on this
  // command with the sender, the notification and `data`. The result's type is left
  // open by the toolkit's contract; the panel ignores it.
  VELCallback AddAnalyseNotificationCB(VELCommand* sender, VELNotification* notification, VELCommandMethod method,
                                       void* data);

private:
  VELString _name;
  VELUnicodeString _prompt;
};
