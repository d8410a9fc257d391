// Gadgets: the parts of a bar (buttons, separators, texts, gauges), each drawn
// by the bar that holds it in the rectangle the bar gave it.
#pragma once
#include <windows.h>

#include <memory>

class TGadget;

// What holds gadgets: told when one changed so that it shows the change.
class TGadgetHost {
 public:
  virtual ~TGadgetHost() = default;
  virtual void GadgetChanged(TGadget& gadget) = 0;
  // The window commands of the host's buttons go to.
  virtual HWND CommandWindow() const { return nullptr; }
};

class TGadget {
 public:
  explicit TGadget(int id = 0) : Id(id) {}
  virtual ~TGadget() = default;
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;

  int GetId() const { return Id; }
  // The size the gadget asks for, measured on dc with the bar's font.
  virtual SIZE DesiredSize(HDC dc) const = 0;
  // Draws the gadget into Bounds.
  virtual void Paint(HDC) const {}
  // A press of the left button on the gadget; true when it takes the mouse.
  virtual bool LButtonDown() { return false; }
  // The release after a press that the gadget took; inside: over the gadget.
  virtual void LButtonUp(bool /*inside*/) {}

  bool GetEnabled() const { return Enabled; }
  void SetEnabled(bool enabled);
  const RECT& GetBounds() const { return Bounds; }
  void SetBounds(const RECT& r) { Bounds = r; }
  void SetHost(TGadgetHost* host) { Host = host; }

 protected:
  // Shows a change: the host repaints the gadget.
  void Changed();

  int Id;
  bool Enabled = true;
  RECT Bounds{};
  TGadgetHost* Host = nullptr;
};

// Empty space between gadgets.
class TSeparatorGadget : public TGadget {
 public:
  explicit TSeparatorGadget(int size) : Size(size) {}
  SIZE DesiredSize(HDC) const override { return {Size, 0}; }

 private:
  int Size;
};

// A push button that sends its command when clicked: a 20 x 20 bitmap resource,
// or a text on a button of a given size. An exclusive button stays down once
// clicked, and its bar lets the exclusive buttons beside it up.
struct TButtonPictures;

class TButtonGadget : public TGadget {
 public:
  enum TType { Command, Exclusive };
  // A bitmap button; a command that the frame's enablers decide about.
  TButtonGadget(UINT bitmapId, int commandId, TType type = Command, bool down = false);
  // A text button of the given size, enabled and disabled by its owner.
  TButtonGadget(const char* text, int commandId, SIZE size);
  ~TButtonGadget() override;

  SIZE DesiredSize(HDC dc) const override;
  void Paint(HDC dc) const override;
  bool LButtonDown() override;
  void LButtonUp(bool inside) override;
  // True when the frame's command enablers enable and grey the button.
  bool IsCommandEnabled() const { return !Text; }
  TType GetType() const { return Type; }
  // Whether an exclusive button is down.
  bool IsDown() const { return Down; }
  void SetDown(bool down);

 private:
  // The bitmap and its shape, shared by the buttons of the same bitmap.
  std::shared_ptr<const TButtonPictures> Pictures;
  const char* Text = nullptr;
  SIZE Size{};
  bool Pressed = false;
  TType Type = Command;
  bool Down = false;
};
