// The IG template's application logic.
class IgLogic {}
