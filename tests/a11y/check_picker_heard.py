# What a screen reader is told of the picker's controls besides its day grid, over the real
# accessibility bus (the picker with time fields, opened on 15 March 2003 by kalendo_picker_shot):
# the lists are named Month and Year with their entries as values, the time fields are spin
# buttons with values, the buttons are named, the status line says it goes to today and which
# day is shown, the dialog is described by the day shown; a month step changes the values and
# descriptions, a refused time keeps the picker open with the focus on the field and the reason as
# its description, and a time button's step changes its field's value and says the new value.
import pyatspi

from atspi_steps import application, check, find, finish, keys, listen, run_steps, text_of, wait_for, walk

app = wait_for("the picker on the accessibility bus", lambda: application("kalendo_picker_shot"))
dialog = wait_for("the picker", lambda: find(app, "dialog", "Select Date"))
check(dialog.description == "Shows Saturday, 15 March 2003", "the dialog is described as %r" % dialog.description)

month = find(dialog, "combo box", "Month")
year = find(dialog, "combo box", "Year")
check(month is not None and year is not None, "no combo boxes named Month and Year")
check(text_of(month) == "March", "the month list's text is %r" % text_of(month))
check(text_of(year) == "2003", "the year list's text is %r" % text_of(year))
check(month.description == "Saturday, 15 March 2003", "the month list is described as %r" % month.description)

buttons = [acc.name for acc in walk(dialog) if acc.getRoleName() == "push button"]
for name in ["Previous month", "Next month", "Previous year", "Next year", "Ok", "Increase hours", "Decrease hours",
             "Increase minutes", "Decrease minutes", "Increase seconds", "Decrease seconds"]:
    check(name in buttons, "no button named %r among %r" % (name, buttons))

status = [acc for acc in walk(dialog) if acc.getRoleName() == "label" and acc.name.startswith("Go to today")]
check(len(status) == 1 and status[0].name == "Go to today; shown: Saturday, 15 March 2003",
      "the status line is named %r" % [acc.name for acc in status])
shown = [acc for acc in walk(dialog) if acc.getRoleName() == "label" and acc.name.startswith("[Today]")]
check(not shown, "the status line is still named by its text: %r" % [acc.name for acc in shown])

spins = {name: find(dialog, "spin button", name) for name in ["Hours", "Minutes", "Seconds"]}
for name, spin in spins.items():
    check(spin is not None, "no spin button named %s" % name)
    if spin is not None:
        value = spin.queryValue()
        check(value.minimumValue == 0 and value.maximumValue == (23 if name == "Hours" else 59),
              "%s runs from %r to %r" % (name, value.minimumValue, value.maximumValue))
        check(value.currentValue == int(text_of(spin)), "%s has the value %r for the text %r" %
              (name, value.currentValue, text_of(spin)))

events = listen(lambda e: (e.type, e.detail1, e.source.name, e.source.getRoleName()),
                "object:property-change:accessible-value", "object:property-change:accessible-name",
                "object:property-change:accessible-description", "object:selection-changed",
                "object:state-changed:focused")


seen = {}


def refused():
    hours = spins["Hours"]
    return (text_of(hours), hours.description, hours.getState().contains(pyatspi.STATE_FOCUSED),
            dialog.getState().contains(pyatspi.STATE_SHOWING))


# The focus starts in the month list: a month on, then to the hours, 25 hours and Enter, which Ok
# refuses; on to the hours' + button, which steps the refused 25 round to 00 on the next day.
run_steps(lambda: keys("Down"),
          lambda: seen.update(month=(text_of(month), month.description, dialog.description)),
          lambda: keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "2", "5", "Return"),
          lambda: seen.update(refused=refused()),
          lambda: keys("Tab", "space"),
          lambda: None)


def heard_on(kind, role, name=None):
    return [e for e in events if e[0].startswith(kind) and e[3] == role and (name is None or e[2] == name)]


check(seen["month"] == ("April", "Tuesday, 15 April 2003", "Shows Tuesday, 15 April 2003"),
      "a month on, the month list's text, its description and the dialog's are %r" % (seen["month"],))
check(heard_on("object:selection-changed", "combo box", "Month") or heard_on("object:property-change:accessible-name",
                                                                            "combo box", "Month"),
      "the month list's change was not told: %r" % events)
check(heard_on("object:property-change:accessible-description", "combo box", "Month"),
      "the month list's description did not change: %r" % events)
check(month.description == "Wednesday, 16 April 2003", "after the hours' carry the month list is described as %r" %
      month.description)

hours = spins["Hours"]
check(seen["refused"] == ("25", "Not a time of day: hours run from 00 to 23", True, True),
      "a refused 25 hours: text, description, focused, picker open: %r" % (seen["refused"],))
check(heard_on("object:property-change:accessible-value", "spin button", "Hours"),
      "the hours' value changes were not told: %r" % events)
check(text_of(hours) == "00" and hours.queryValue().currentValue == 0,
      "after + the hours read %r, value %r" % (text_of(hours), hours.queryValue().currentValue))
check(hours.description == "", "the stepped hours are still described as refused: %r" % hours.description)
up = find(dialog, "push button", "Increase hours")
check(up.description == "Hours: 00", "the hours' + button is described as %r" % up.description)

keys("Escape")
finish("the picker's lists, time fields, buttons and status line are named, valued and told of their changes")
