/*
 * Screens an address before a box keeps it. One without a user name or password passes through as
 * typed; any other is reported to the user and handed back stripped and marked as refused.
 */
#include "download/TypedAddress.h"

#include "base/MessageBox.h"
#include "base/WebAddress.h"
#include "download/ShownText.h"

namespace tw {

namespace {

void TellRefused(std::string_view typed, TAddressBox box) {
  const bool proxy = box == TAddressBox::Proxy;
  // Only the opening words and the closing advice depend on the box, because a proxy has no log-in
  // boxes to send the user to.
  TaskMsgDlg("Password in Address",
             std::string(proxy ? "The proxy address [" : "The address [") + ShownAddress(typed) +
                 "] has a user name or password in front of the server's name (before "
                 "\"@\"). They have been taken out of the box.\r\r"
                 "The settings file that keeps the address can be read by others on this "
                 "computer, and the download does not use such an address.\r\r" +
                 (proxy ? "The download does not log in to a proxy server: use one that lets "
                          "this computer through without a user name and password."
                        : "Type the user name and password in the \"User name\" and "
                          "\"Password\" boxes under \"Log in\" on this page: the password is "
                          "kept apart, where only you can read it."),
             true, MsgKind::Warning, mbOK);
}

}  // namespace

TTypedAddress TakeTypedAddress(std::string_view typed, TAddressBox box) {
  if (!HasUserInfo(typed)) return {std::string(typed), false};
  TellRefused(typed, box);
  // Refused is set although Kept already holds the stripped text, so the caller can stay on the
  // box and judge that text next time.
  return {AddressWithoutUserInfo(typed), true};
}

}  // namespace tw
